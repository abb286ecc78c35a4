#pragma once

#include "app/screen/device_info.h"
#include "engine/ui/build.h"

// How the list's cards lie in a cabinet that is kInnerWidth wide inside.
namespace Korrelo::Lumeta::ShelfGrids {

inline constexpr float kInnerWidth = 1088;

inline constexpr GridOptions kTwoColumns{
    .cellSize = {507, 210}, .spacing = {24, 13}, .columns = 2, .padding = {.left = 25}};
// For an upright phone.
inline constexpr GridOptions kOneColumn{
    .cellSize = {920, 338}, .spacing = {24, 40}, .columns = 1, .padding = {.left = 80}};

inline bool IsUprightPhone() { return !DeviceInfo::IsIpad() && !DeviceInfo::IsDeviceLandscape(); }

}  // namespace Korrelo::Lumeta::ShelfGrids
