#pragma once

#include <algorithm>

#include "platform/device/window.h"

namespace Korrelo {

// The app's screen in a window: all of it, or the window's own shape turned and shrunk to fit.
inline IVec2 FitScreen(IVec2 window, ScreenShape shape) {
  const int width = std::max(window.x, 1);
  const int height = std::max(window.y, 1);
  if (shape == ScreenShape::Portrait && width > height) {
    return {std::max(height * height / width, 1), height};
  }
  if (shape == ScreenShape::Landscape && height > width) {
    return {width, std::max(width * width / height, 1)};
  }
  return {width, height};
}

}  // namespace Korrelo
