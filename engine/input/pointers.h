#pragma once

#include "engine/input/pointer_event.h"

// The steps that input modules are made of. Pointers outlive scenes, as fingers do, so a kept
// object still hears the end of a press that began in the scene before.
namespace Korrelo::Pointers {

// The id of the left button. The right and the middle one follow, downwards.
inline constexpr int kMouse = -1;

// The pointer of that id, moved to the position and with what is under it looked up. The reference
// stays good until the pointer is forgotten.
PointerEvent& Track(int pointerId, Vec2 position);
// Null when it is not tracked.
PointerEvent* Find(int pointerId);
void Forget(int pointerId);

// Exit from what the pointer has left and enter on what it has reached. Null leaves everything.
void Hover(PointerEvent& pointer, SceneObject* target);
// Down, and the choice of who is pressed, clickable and dragged.
void Press(PointerEvent& pointer);
// Begin drag when it has moved far enough, and drag.
void Drag(PointerEvent& pointer);
// Up, click, drop and end drag, with the pointer over that object (or null).
void Release(PointerEvent& pointer, SceneObject* over);
void Scroll(PointerEvent& pointer);
// A finger enters what it lands on before it presses, and leaves everything after it lifts.
void Land(PointerEvent& pointer);
void Lift(PointerEvent& pointer);
// For a frame in between: hover and drag.
void Follow(PointerEvent& pointer);

// End drag, up, deselect and exit: neither a click nor a drop.
void Cancel(PointerEvent& pointer);
// Cancels and forgets every pointer. Not for use inside a handler.
void CancelAll();

}  // namespace Korrelo::Pointers
