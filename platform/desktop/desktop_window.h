#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/device/window.h"

namespace Korrelo {

struct WindowOptions {
  std::string title;
  IVec2 size{1280, 800};
  std::optional<float> dpi;  // The display's, unless given.
  bool fullscreen = false;
};

// A real, resizable window, in which the mouse is one finger and Escape is the back key. It does
// not wait for the display's refresh: the caller paces the frames. Throws std::runtime_error, with
// one line for the user, when there is no display.
std::unique_ptr<Window> OpenDesktopWindow(const WindowOptions& options);

}  // namespace Korrelo
