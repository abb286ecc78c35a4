/*
 * Holds a colour as four floats, with arithmetic that works channel by channel and can run at
 * compile time.
 */
#pragma once

#include <cstdint>

namespace Korrelo {

// Channels run from 0 to 1, and alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Hex(0xFF9440), as colours are written in the pictures.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // The shifts bind tighter than the masks. 0xFF9440 gives 255, 148 and 64, so about 1, 0.58 and
    // 0.25.
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // The operators include alpha and do not clamp: adding two opaque colours gives an alpha of 2.
  // That lets a difference hold negative channels while blending.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Korrelo
