#pragma once

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

// What a measuring process reads off itself, and how it tells the report.
namespace Korrelo::Meters {

inline double MillisecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// In milliseconds, and the same in every process.
inline double Now() { return MillisecondsOn(CLOCK_MONOTONIC); }
// In milliseconds, of all threads: those of a software graphics driver too.
inline double ProcessorTime() { return MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID); }

inline double ResidentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(getpagesize()) / (1 << 20);
}

// One line: what was measured, of which scene, and the value.
inline void Tell(const char* quantity, const std::string& scene, double value) {
  std::printf("%s %s %.4f\n", quantity, scene.c_str(), value);
}

}  // namespace Korrelo::Meters
