#pragma once

#include "platform/base/color.h"

// The colours of the pictures. Each comes with the shade that lies at an object's lower right.
namespace Korrelo::Lumeta::Palette {

inline constexpr Color kRed = Color::Hex(0xF2504B);
inline constexpr Color kRedShade = Color::Hex(0xD13A43);
inline constexpr Color kOrange = Color::Hex(0xFF9440);
inline constexpr Color kOrangeShade = Color::Hex(0xE8762C);
inline constexpr Color kYellow = Color::Hex(0xFFD23F);
inline constexpr Color kYellowShade = Color::Hex(0xF5B423);
inline constexpr Color kLime = Color::Hex(0xB5D940);
inline constexpr Color kLimeShade = Color::Hex(0x8DBB33);
inline constexpr Color kGreen = Color::Hex(0x5DBB4C);
inline constexpr Color kGreenShade = Color::Hex(0x3F9B47);
inline constexpr Color kTeal = Color::Hex(0x2EC4B6);
inline constexpr Color kTealShade = Color::Hex(0x1F9E99);
inline constexpr Color kBlue = Color::Hex(0x4AA8F0);
inline constexpr Color kBlueShade = Color::Hex(0x2F7FCC);
inline constexpr Color kPurple = Color::Hex(0x9B6BDF);
inline constexpr Color kPurpleShade = Color::Hex(0x7D50C4);
inline constexpr Color kPink = Color::Hex(0xFF8FA3);
inline constexpr Color kPinkShade = Color::Hex(0xE86A87);
inline constexpr Color kWood = Color::Hex(0xC68B59);
inline constexpr Color kWoodShade = Color::Hex(0xA86F42);
inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kCreamShade = Color::Hex(0xF3D9B1);
inline constexpr Color kBrown = Color::Hex(0x6B4636);
// Eyes, lettering and shadows: nothing is pure black.
inline constexpr Color kInk = Color::Hex(0x3D2C3E);
// A pale ground for screens without a backdrop.
inline constexpr Color kMist = Color::Hex(0xE3F3F5);

}  // namespace Korrelo::Lumeta::Palette
