#pragma once

#include <chrono>
#include <cstdint>

namespace Korrelo {

// Where time and chance come from, so that a run can be repeated.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::chrono::system_clock::time_point WallTime() const = 0;
  // Local time less UTC.
  virtual std::chrono::minutes UtcOffset() const = 0;
  virtual std::uint64_t RandomSeed() const = 0;
};

}  // namespace Korrelo
