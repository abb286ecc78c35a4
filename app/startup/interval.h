#pragma once

#include <optional>
#include <string_view>

#include "app/seams/timer_struct.h"

namespace Korrelo::Lumeta {

// Reads "days.hours.minutes.seconds". Any other text gives nothing; when it has four parts and one
// is no number, that is logged under the setting's name.
std::optional<TimerStruct> ParseInterval(std::string_view text, std::string_view settingName);

}  // namespace Korrelo::Lumeta
