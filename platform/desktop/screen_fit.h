#pragma once

#include <algorithm>

#include "platform/device/window.h"

namespace Korrelo {

// The app's screen in a window: all of it, or the window's own shape turned and shrunk to fit.
// A landscape screen also stays within the shapes that the scenes are drawn for, 6:5 to 28:10.8:
// a narrower one would put pieces out of reach, and a wider one would show the ends of the
// backdrop.
inline IVec2 FitScreen(IVec2 window, ScreenShape shape) {
  const int width = std::max(window.x, 1);
  const int height = std::max(window.y, 1);
  if (shape == ScreenShape::Portrait && width > height) {
    return {std::max(height * height / width, 1), height};
  }
  if (shape != ScreenShape::Landscape) return {width, height};
  const int turned = height > width ? width * width / height : height;
  const int fitted = std::clamp(turned, (width * 27 + 69) / 70, std::max(width * 5 / 6, 1));
  return fitted <= height ? IVec2{width, fitted} : IVec2{height * 70 / 27, height};
}

}  // namespace Korrelo
