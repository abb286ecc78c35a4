/*
 * Answers from this frame's wheel and back key, and reports no mouse at all while the wheel is
 * still.
 */
#include "engine/input/input_source.h"

namespace Korrelo {

std::optional<MouseState> InputSource::Mouse() const {
  if (Input::Wheel() == Vec2()) return std::nullopt;
  return MouseState{.position = Input::WheelPosition(), .scroll = Input::Wheel()};
}

bool InputSource::ButtonPressed(std::string_view name) const {
  return name == "Cancel" && Input::KeyPressed(Key::Back);
}

}  // namespace Korrelo
