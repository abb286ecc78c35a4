/*
 * Turns touches into a press depth, which jumps to 1 on a press and falls to 0 after it, and into
 * clicks, which reach the subclass through OnClicked.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace Korrelo {

Image* Pressable::GetImage() const { return Object().Get<Image>(); }

void Pressable::OnPointerDown(const PointerEvent&) {
  _held = interactable && showsPress;
  if (_held) _depth = 1;
}

void Pressable::OnPointerUp(const PointerEvent&) { _held = false; }

void Pressable::OnPointerClick(const PointerEvent&) {
  if (interactable) OnClicked();
}

void Pressable::OnUpdate() {
  constexpr float kReleaseSeconds = 0.12f;
  // A frame of 0.03 s lowers the depth by 0.25.
  if (!_held) _depth = std::max(0.0f, _depth - Time::RealDelta() / kReleaseSeconds);
}

void Pressable::OnDisable() {
  _held = false;
  _depth = 0;
}

void Toggle::SetOn(bool on) {
  // The new state is stored before the event is raised, so a handler that calls IsOn sees it.
  if (std::exchange(_on, on) != on) onValueChanged.Raise(on);
}

}  // namespace Korrelo
