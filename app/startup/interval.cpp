/*
 * Reads four whole numbers parted by dots into a TimerStruct, field by field from the left.
 */
#include "app/startup/interval.h"

#include <algorithm>
#include <charconv>

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

std::optional<TimerStruct> ParseInterval(std::string_view text, std::string_view settingName) {
  if (std::ranges::count(text, '.') != 3) return std::nullopt;

  TimerStruct timer;
  for (int* field : {&timer.days, &timer.hours, &timer.minutus, &timer.seconds}) {
    const std::string_view part = text.substr(0, text.find('.'));
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *field);
    // The number must fill its part: "3x" stops early and is refused, and so is an empty part.
    if (error != std::errc() || end != part.data() + part.size()) {
      Log::Info("not correct entry {}", settingName);
      return std::nullopt;
    }
    // The last part has no dot behind it, so min keeps the cut within the text.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
  }
  return timer;
}

}  // namespace Korrelo::Lumeta
