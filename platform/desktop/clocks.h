#pragma once

#include <atomic>
#include <optional>

#include "platform/device/clock.h"

namespace Korrelo {

// The machine's own time and zone.
class SystemClock final : public Clock {
 public:
  // Without a seed every run draws its own.
  explicit SystemClock(std::optional<std::uint64_t> seed = std::nullopt);

  std::chrono::system_clock::time_point WallTime() const override;
  std::chrono::minutes UtcOffset() const override;
  std::uint64_t RandomSeed() const override { return _seed; }

 private:
  std::uint64_t _seed;
};

// Stands still until it is advanced, and starts on the same morning in every run.
class VirtualClock final : public Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  explicit VirtualClock(std::optional<std::uint64_t> seed = std::nullopt);

  TimePoint WallTime() const override { return _now; }
  std::chrono::minutes UtcOffset() const override { return _utcOffset; }
  std::uint64_t RandomSeed() const override { return _seed; }

  void Advance(std::chrono::duration<double> time);
  void SetWallTime(TimePoint time) { _now = time; }
  void SetUtcOffset(std::chrono::minutes offset) { _utcOffset = offset; }

 private:
  std::uint64_t _seed;
  // Workers read the time too.
  std::atomic<TimePoint> _now;
  std::atomic<std::chrono::minutes> _utcOffset{std::chrono::minutes(0)};
};

}  // namespace Korrelo
