#pragma once

#include <chrono>
#include <cstdint>

// The date and the time of day. Under the driver they move with the frames.
namespace Korrelo::WallClock {

std::chrono::system_clock::time_point Now();
// What a clock on the user's wall shows.
std::chrono::local_time<std::chrono::system_clock::duration> LocalNow();
std::chrono::minutes UtcOffset();

std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();

}  // namespace Korrelo::WallClock
