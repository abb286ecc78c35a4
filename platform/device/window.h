#pragma once

#include <variant>
#include <vector>

#include "platform/base/geometry.h"

namespace Korrelo {

class Surface;

// Positions in this file are pixels from the top left of the app's screen.

struct FingerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int finger;
  Vec2 position;
};

// Letters are their upper-case characters: Key{'Q'}.
enum class Key : char { Back = 27 };

struct KeyEvent {
  Key key;
};

struct WheelEvent {
  Vec2 position;
  Vec2 notches;  // Positive y is away from the user.
};

struct FocusEvent {
  bool hasFocus;
};

struct CloseEvent {};

using WindowEvent = std::variant<FingerEvent, KeyEvent, WheelEvent, FocusEvent, CloseEvent>;

// The shape that the app wants its screen to have.
enum class ScreenShape { Any, Landscape, Portrait };

// The device's display and what is done to it.
class Window {
 public:
  virtual ~Window() = default;

  // What happened since the last call, in order.
  virtual std::vector<WindowEvent> PollEvents() = 0;

  // The app's screen: the whole window, or, when the window has not the shape asked for, the
  // upright part of it between two bars.
  virtual IVec2 ScreenSize() const = 0;
  // The part of the screen that no notch or rounded corner hides.
  virtual Rect SafeArea() const = 0;
  virtual float Dpi() const = 0;
  virtual void RequestShape(ScreenShape shape) = 0;

  virtual bool IsMinimised() const = 0;
  virtual void MoveToBack() = 0;

  virtual Surface& GetSurface() = 0;
};

}  // namespace Korrelo
