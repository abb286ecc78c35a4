/*
 * Provides a clock that follows the machine and one that moves only when told; both keep the seed
 * they are given or draw a random one at construction.
 */
#include "platform/desktop/clocks.h"

#include <ctime>
#include <random>

namespace Korrelo {
namespace {

using namespace std::chrono;

constexpr auto kVirtualStart = sys_days{2026y / June / 1} + 10h;

std::uint64_t SeedOrRandom(std::optional<std::uint64_t> seed) {
  if (seed) return *seed;
  std::random_device source;
  return std::uint64_t{source()} << 32 | source();
}

}  // namespace

SystemClock::SystemClock(std::optional<std::uint64_t> seed) : _seed(SeedOrRandom(seed)) {}

system_clock::time_point SystemClock::WallTime() const { return system_clock::now(); }

// The offset is the one in force now, daylight saving included: 19800 seconds east of UTC give 330
// minutes.
minutes SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

VirtualClock::VirtualClock(std::optional<std::uint64_t> seed)
    : _seed(SeedOrRandom(seed)), _now(kVirtualStart) {}

void VirtualClock::Advance(duration<double> time) {
  _now = _now.load() + round<system_clock::duration>(time);
}

}  // namespace Korrelo
