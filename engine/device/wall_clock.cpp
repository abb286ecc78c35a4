/*
 * Reads the time and the UTC offset from the device's clock on each call and converts them.
 */
#include "engine/device/wall_clock.h"

#include "platform/device/clock.h"
#include "platform/device/device.h"

namespace Korrelo::WallClock {

using namespace std::chrono;

system_clock::time_point Now() { return TheDevice().clock->WallTime(); }

local_time<system_clock::duration> LocalNow() {
  // With an offset of 120 minutes, 23:30 UTC gives 01:30 of the next day.
  return local_time<system_clock::duration>(Now().time_since_epoch() + UtcOffset());
}

minutes UtcOffset() { return TheDevice().clock->UtcOffset(); }

std::int64_t UnixSeconds() { return floor<seconds>(Now().time_since_epoch()).count(); }

std::int64_t UnixMilliseconds() { return floor<milliseconds>(Now().time_since_epoch()).count(); }

}  // namespace Korrelo::WallClock
