/*
 * Keeps the state of each pointer by its id and sends the handlers their events. Track comes first
 * in a frame, because the other steps read the position, delta and hit that it sets. Land, Follow
 * and Lift then carry a press from its start to its end, while Cancel ends it without a click or a
 * drop. Press decides who hears the rest, and those choices stay in the PointerEvent until the
 * press is over or a drag takes it away.
 */
#include "engine/input/pointers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/input/delivery.h"
#include "engine/input/event_system.h"
#include "engine/input/handlers.h"
#include "engine/input/raycaster.h"
#include "engine/render/camera.h"

namespace Korrelo::Pointers {
namespace {

constexpr double kDoubleClickSeconds = 0.3;
// An item follows the finger at once. But a finger wobbles, so a scroll view has to see it travel
// before it takes the press away from a button inside it.
constexpr float kDragPixels = 1;
constexpr float kTakeOverInches = 0.08f;

// A map's entries stay where they are when others are added, so a reference from Track holds until
// its own entry is erased.
std::map<int, PointerEvent> pointers;

// True for a button inside a scroll view, say. False if one object has both the press and the
// drag, or if nothing took the press.
bool DragTakesThePress(const PointerEvent& pointer) {
  return pointer.pressed && pointer.pressed != pointer.dragged;
}

float DragThreshold(const PointerEvent& pointer) {
  constexpr float kLeastDpi = 160;
  if (!DragTakesThePress(pointer)) return kDragPixels;
  // At 400 dpi this is 32 pixels. A screen that reports 96 dpi is counted as 160, which gives
  // 12.8.
  return kTakeOverInches * std::max(kLeastDpi, Screen::Dpi());
}

void EndDrag(PointerEvent& pointer) {
  // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag either.
  if (pointer.dragging) Deliver(pointer.dragged.Get(), &DragHandler::OnEndDrag, pointer);
  pointer.dragging = false;
  pointer.dragged = {};
}

void ClearPress(PointerEvent& pointer) {
  pointer.pressed = {};
  pointer.clickable = {};
}

void DeselectUnlessOver(SceneObject* object) {
  EventSystem* system = EventSystem::Current();
  // A press on empty ground finds no handler, which differs from any selected object, so the
  // selection is cleared. Selecting the object under the press is left to others.
  if (system && system->Selected() != NearestWith<SelectionHandler>(object)) {
    system->Select(nullptr);
  }
}

}  // namespace

PointerEvent& Track(int pointerId, Vec2 position) {
  const auto [entry, isNew] = pointers.try_emplace(pointerId);
  PointerEvent& pointer = entry->second;
  pointer.pointerId = pointerId;
  pointer.delta = isNew ? Vec2() : position - pointer.position;
  pointer.position = position;
  pointer.worldPosition = Camera::MainView().Inverse().Apply(position);
  const std::vector<Hit> hits = Raycaster::CastAll(position);
  // Without a hit the object stays empty, but the world position is still filled in for handlers
  // that read it.
  pointer.hit = hits.empty() ? Hit{.worldPosition = pointer.worldPosition} : hits.front();
  return pointer;
}

PointerEvent* Find(int pointerId) {
  const auto found = pointers.find(pointerId);
  return found == pointers.end() ? nullptr : &found->second;
}

void Forget(int pointerId) { pointers.erase(pointerId); }

void Hover(PointerEvent& pointer, SceneObject* target) {
  std::vector<Ref<SceneObject>> now;
  for (SceneObject* object = target; object; object = object->Parent()) now.emplace_back(object);
  // Stored before any handler runs, and the loops use the local lists. Moving from button A to
  // button B in one panel turns A, panel into B, panel: A hears the exit, then B the enter, and
  // the panel hears nothing.
  const std::vector<Ref<SceneObject>> before = std::exchange(pointer.entered, now);

  const auto isIn = [](const auto& objects, const Ref<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
  };
  for (const auto& object : before) {
    if (!isIn(now, object)) Deliver(object.Get(), &PointerExitHandler::OnPointerExit, pointer);
  }
  for (const auto& object : now) {
    if (!isIn(before, object)) Deliver(object.Get(), &PointerEnterHandler::OnPointerEnter, pointer);
  }
}

void Press(PointerEvent& pointer) {
  pointer.delta = {};
  pointer.dragging = false;
  pointer.cancelled = false;
  pointer.pressPosition = pointer.position;
  pointer.pressHit = pointer.hit;
  const Ref<SceneObject> over = pointer.hit.object;
  DeselectUnlessOver(over.Get());

  const Ref<SceneObject> down = NearestWith<PointerDownHandler>(over.Get());
  Deliver(down.Get(), &PointerDownHandler::OnPointerDown, pointer);
  pointer.clickable = NearestWith<ClickHandler>(over.Get());
  // With no down handler, the object to be clicked takes the press, so it hears the release as
  // well.
  pointer.pressed = down ? down : pointer.clickable;

  // The count outlives the pointer: every tap is a new finger.
  static Ref<SceneObject> lastPressed;
  static double lastTime = 0;
  static int count = 0;
  const double now = Time::RealNow();
  // Measured from the previous press, not from the first: presses on one object at 0, 0.2 and 0.4
  // seconds count 1, 2 and 3, and one at 0.8 starts again at 1. A press that nobody took never
  // adds to the count.
  const bool again =
      lastPressed && lastPressed == pointer.pressed && now - lastTime < kDoubleClickSeconds;
  pointer.clickCount = count = again ? count + 1 : 1;
  lastPressed = pointer.pressed;
  lastTime = now;

  pointer.dragged = NearestWith<DragHandler>(over.Get());
  Deliver(pointer.dragged.Get(), &DragHandler::OnPotentialDrag, pointer);
}

void Drag(PointerEvent& pointer) {
  if (!pointer.dragged || pointer.delta == Vec2()) return;
  if (!pointer.dragging) {
    // The distance is taken from where the press began, so a slow drag gets there too.
    if (Distance(pointer.position, pointer.pressPosition) < DragThreshold(pointer)) return;
    Deliver(pointer.dragged.Get(), &DragHandler::OnBeginDrag, pointer);
    pointer.dragging = true;
    if (DragTakesThePress(pointer)) {
      // Set for this one call, so the pressed object can tell it from a real release. The drag
      // itself goes on and must not look cancelled.
      pointer.cancelled = true;
      Deliver(pointer.pressed.Get(), &PointerUpHandler::OnPointerUp, pointer);
      pointer.cancelled = false;
      // With no clickable left, the lift at the end of the drag clicks nothing.
      ClearPress(pointer);
    }
  }
  Deliver(pointer.dragged.Get(), &DragHandler::OnDrag, pointer);
}

void Release(PointerEvent& pointer, SceneObject* over) {
  const Ref<SceneObject> target = over;
  Deliver(pointer.pressed.Get(), &PointerUpHandler::OnPointerUp, pointer);
  if (!pointer.cancelled && pointer.clickable.Get() == NearestWith<ClickHandler>(target.Get())) {
    Deliver(pointer.clickable.Get(), &ClickHandler::OnPointerClick, pointer);
  }
  if (pointer.dragging) {
    Deliver(NearestWith<DropHandler>(target.Get()), &DropHandler::OnDrop, pointer);
  }
  // The press is cleared last but for the drag, so the up, click and drop handlers can still see
  // who was pressed and dragged.
  ClearPress(pointer);
  EndDrag(pointer);
}

void Scroll(PointerEvent& pointer) {
  if (pointer.scroll == Vec2()) return;
  Deliver(NearestWith<ScrollHandler>(pointer.hit.object.Get()), &ScrollHandler::OnScroll, pointer);
}

void Land(PointerEvent& pointer) {
  Hover(pointer, pointer.hit.object.Get());
  Press(pointer);
}

void Lift(PointerEvent& pointer) {
  // The release goes first, so an object hears its up and click before its exit.
  Release(pointer, pointer.hit.object.Get());
  Hover(pointer, nullptr);
}

void Follow(PointerEvent& pointer) {
  Hover(pointer, pointer.hit.object.Get());
  Drag(pointer);
}

void Cancel(PointerEvent& pointer) {
  // Set before anything is sent, so that OnEndDrag and OnPointerUp both see it.
  pointer.cancelled = true;
  EndDrag(pointer);
  Deliver(pointer.pressed.Get(), &PointerUpHandler::OnPointerUp, pointer);
  Deliver(pointer.pressed.Get(), &SelectionHandler::OnDeselect);
  ClearPress(pointer);
  Hover(pointer, nullptr);
}

void CancelAll() {
  for (auto& [id, pointer] : pointers) Cancel(pointer);
  // A finger that is still down is tracked as new in the next frame. It has no press then, so it
  // only hovers until it lifts.
  pointers.clear();
}

}  // namespace Korrelo::Pointers
