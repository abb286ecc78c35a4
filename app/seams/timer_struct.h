#pragma once

namespace Korrelo::Lumeta {

// A span of time. A field may exceed its unit: 36 hours are a day and a half.
struct TimerStruct {
  int days = 0;
  int hours = 0;
  int minutus = 0;
  int seconds = 0;

  bool operator==(const TimerStruct&) const = default;
};

}  // namespace Korrelo::Lumeta
