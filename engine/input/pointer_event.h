#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/drawable.h"
#include "platform/base/geometry.h"

namespace Korrelo {

class Raycaster;
class SceneObject;

// Something found under a point of the screen.
struct Hit {
  Ref<SceneObject> object;  // Empty when nothing was hit.
  Ref<Raycaster> raycaster;
  Vec2 worldPosition;
  DrawOrder order;  // The greatest is on top.
};

// What is known of one pointer. Handlers get it for the length of their call.
struct PointerEvent {
  int pointerId = 0;   // A finger's id; negative for a mouse button.
  Vec2 position;       // Pixels from the bottom left.
  Vec2 worldPosition;  // As the main camera sees it.
  Vec2 delta;          // Pixels, since the previous frame.
  Vec2 scroll;         // Wheel notches; positive y is away from the user.
  Hit hit;             // What is under the pointer now.

  Vec2 pressPosition;
  Hit pressHit;              // What was under it at the press.
  Ref<SceneObject> pressed;  // Who took the press, and will hear the release.
  Ref<SceneObject> dragged;  // Who hears the drag.
  bool dragging = false;
  // The press was taken away (by another finger, a scroll view, the loss of focus or a change of
  // scene) rather than ended by the player.
  bool cancelled = false;
  int clickCount = 0;  // Presses on one object in quick succession.

  // The dispatcher's own notes.
  Ref<SceneObject> clickable;             // Who is clicked if the finger lifts there.
  std::vector<Ref<SceneObject>> entered;  // The object under the pointer, then its ancestors.
};

}  // namespace Korrelo
