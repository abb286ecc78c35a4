#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Korrelo {

struct MouseState {
  struct Button {
    bool pressed = false;  // In this frame.
    bool released = false;
  };

  Vec2 position;
  Vec2 scroll;
  std::array<Button, 3> buttons;  // Left, right, middle.
};

// Where an input module reads from. This one passes on what Input knows; a subclass on the module's
// object takes its place.
class InputSource : public Component {
 public:
  virtual const std::vector<Touch>& Touches() const { return Input::Touches(); }
  // The device's mouse presses as a finger, so it shows here only while its wheel turns.
  virtual std::optional<MouseState> Mouse() const;
  // From -1 to 1. The device has no stick.
  virtual float Axis(std::string_view /*name*/) const { return 0; }
  // Went down in this frame. "Cancel" is the back key.
  virtual bool ButtonPressed(std::string_view name) const;
};

}  // namespace Korrelo
