/*
 * Turns the source's touches and wheel into pointer steps. Each touch is tracked first, which
 * refreshes its position and hit, and then its phase picks the step to take.
 */
#include "engine/input/input_module.h"

#include "engine/input/pointers.h"
#include "engine/scene/scene_object.h"

namespace Korrelo {

InputSource& InputModule::Source() {
  if (!_source) _source = Object().GetOrAdd<InputSource>();
  return *_source;
}

void StandardInputModule::Process() {
  for (const Touch& touch : Source().Touches()) {
    PointerEvent& pointer = Pointers::Track(touch.fingerId, touch.position);
    switch (touch.phase) {
      case Touch::Phase::Began: Pointers::Land(pointer); break;
      case Touch::Phase::Moved:
      case Touch::Phase::Still: Pointers::Follow(pointer); break;
      case Touch::Phase::Ended: Pointers::Lift(pointer); break;
      case Touch::Phase::Cancelled: Pointers::Cancel(pointer); break;
    }
    // Forgotten only after its last step, which still needs the pointer. If the id comes back, it
    // starts afresh with no delta.
    if (touch.IsOver()) Pointers::Forget(touch.fingerId);
  }

  if (const auto mouse = Source().Mouse()) {
    PointerEvent& pointer = Pointers::Track(Pointers::kMouse, mouse->position);
    // Track leaves the scroll alone, so it has to be set before Scroll reads it.
    pointer.scroll = mouse->scroll;
    Pointers::Scroll(pointer);
  }
}

}  // namespace Korrelo
