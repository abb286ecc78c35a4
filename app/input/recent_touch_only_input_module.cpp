/*
 * Turns the followed finger or the mouse into pointer events, and the axes and buttons into events
 * for the selected object. Process tries touch first and reads the mouse only when no followed
 * finger was handled. Pointers keeps the state of each pointer by its id. The id of the last one
 * pressed or released is remembered here, so that UpdateModule can end its drag when focus is
 * lost. OnCreate has to run first, as the rest relies on the input it finds.
 */
#include "app/input/recent_touch_only_input_module.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/delivery.h"
#include "engine/input/event_system.h"
#include "engine/input/handlers.h"
#include "engine/scene/scene_object.h"

namespace Korrelo::RecentTouchOnlyInput {
namespace {

constexpr float kDeadZone = 0.6f;

MoveDirection DirectionOf(Vec2 move) {
  // A push of (0.5, 0) is too short to count, while (0.5, 0.5) has a length of about 0.71 and
  // passes. On such a tie the vertical direction wins.
  if (Length(move) < kDeadZone) return MoveDirection::None;
  if (std::abs(move.x) > std::abs(move.y)) {
    return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  }
  return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void RecentTouchOnlyInputModule::OnCreate() {
  _input = Object().Require<RecentTouchOnlyInput>();
  // The event comes in the middle of ProcessTouches, so the dropped finger's pointer is cancelled
  // before the new finger's is handled.
  _input->OnTouchCancel.Subscribe(*this, [this](const Touch& touch) { HandleTouchCancel(touch); });
}

void RecentTouchOnlyInputModule::OnDestroy() {
  // The input may be destroyed before this module.
  if (_input) _input->OnTouchCancel.Unsubscribe(*this);
}

void RecentTouchOnlyInputModule::UpdateModule() {
  if (!IsDeaf()) {
    // The last two positions are kept so that ShouldActivateModule can tell whether the mouse has
    // moved.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = MousePosition();
    return;
  }
  // A press that never became a drag is cancelled by the event system.
  PointerEvent* pointer = m_InputPointerEvent ? Pointers::Find(*m_InputPointerEvent) : nullptr;
  if (pointer && pointer->dragged && pointer->dragging) {
    // Set before the release, so that whatever the release calls finds it already set.
    pointer->cancelled = true;
    ReleaseMouse(*pointer, pointer->hit.object.Get());
  }
  // Cleared so that later updates without focus do not release the same pointer again.
  m_InputPointerEvent.reset();
}

bool RecentTouchOnlyInputModule::ShouldActivateModule() {
  if (!InputModule::ShouldActivateModule()) return false;
  const auto mouse = _input->Mouse();
  return m_ForceModuleActive || _input->ButtonPressed(m_SubmitButton) ||
         _input->ButtonPressed(m_CancelButton) || GetRawMoveVector() != Vec2() ||
         m_MousePosition != m_LastMousePosition || (mouse && mouse->buttons[0].pressed) ||
         !_input->Touches().empty();
}

void RecentTouchOnlyInputModule::ActivateModule() {
  if (IsDeaf()) return;
  // Both are set alike, so that the way the mouse went while the module was inactive does not
  // count as movement.
  m_LastMousePosition = m_MousePosition = MousePosition();
  // An existing selection is kept.
  if (!System().Selected()) System().Select(System().firstSelected.Get());
}

void RecentTouchOnlyInputModule::DeactivateModule() { System().Select(nullptr); }

void RecentTouchOnlyInputModule::Process() {
  if (IsDeaf()) return;
  const bool updateUsed = SendUpdateEventToSelectedObject();
  if (!ProcessTouchEvents()) ProcessMouseEvent();
  // An update event that was used holds back both the move and the buttons, and a move that was
  // used holds back the buttons.
  if (System().sendNavigationEvents && !updateUsed && !SendMoveEventToSelectedObject()) {
    SendSubmitEventToSelectedObject();
  }
}

bool RecentTouchOnlyInputModule::IsDeaf() const {
  return !Input::HasFocus() && ShouldIgnoreEventsOnNoFocus();
}

EventSystem& RecentTouchOnlyInputModule::System() const { return Object().Require<EventSystem>(); }

bool RecentTouchOnlyInputModule::ProcessTouchEvents() {
  if (_input->Touches().empty()) return false;
  // Has to come before the lookup, since it may change which finger is followed.
  _input->ProcessTouches();
  const auto touch = _input->MostRecentTouch();
  if (!touch) return false;

  PointerEvent& pointer = Pointers::Track(touch->fingerId, touch->position);
  // Such a touch has neither begun nor ended, so the press handling below does nothing for it.
  if (touch->phase == Touch::Phase::Cancelled) Pointers::Cancel(pointer);
  ProcessTouchPress(pointer, touch->phase == Touch::Phase::Began,
                    touch->phase == Touch::Phase::Ended);
  // The record is dropped only after the lift has been handled, and the reference is not used
  // again after that.
  if (touch->IsOver()) {
    Pointers::Forget(touch->fingerId);
  } else {
    Pointers::Follow(pointer);
  }
  return true;
}

void RecentTouchOnlyInputModule::ProcessTouchPress(PointerEvent& pointer, bool pressed,
                                                   bool released) {
  if (pressed) Pointers::Land(pointer);
  if (released) Pointers::Lift(pointer);
  // The id is kept rather than the address, because the pointer may be forgotten before
  // UpdateModule looks for it.
  if (pressed || released) m_InputPointerEvent = pointer.pointerId;
}

void RecentTouchOnlyInputModule::HandleTouchCancel(const Touch& touch) {
  Pointers::Cancel(Pointers::Track(touch.fingerId, touch.position));
}

// There is one mouse, whatever the id.
void RecentTouchOnlyInputModule::ProcessMouseEvent(int /*id*/) {
  const auto mouse = _input->Mouse();
  if (!mouse) {
    // With the mouse gone, its pointer must leave whatever it was over.
    if (PointerEvent* left = Pointers::Find(Pointers::kMouse)) Pointers::Hover(*left, nullptr);
    return;
  }

  PointerEvent& left = Pointers::Track(Pointers::kMouse, mouse->position);
  left.scroll = mouse->scroll;
  m_CurrentFocusedSceneObject = left.hit.object;
  ProcessMousePress(left, mouse->buttons[0]);
  Pointers::Follow(left);

  // Each further button has a pointer of its own, with ids counting down: button 2 uses kMouse -
  // 2. Only the left one is followed and scrolls.
  for (int button = 1; button < std::ssize(mouse->buttons); ++button) {
    PointerEvent& other = Pointers::Track(Pointers::kMouse - button, mouse->position);
    ProcessMousePress(other, mouse->buttons[button]);
    Pointers::Drag(other);
  }
  Pointers::Scroll(left);
}

void RecentTouchOnlyInputModule::ProcessMousePress(PointerEvent& pointer,
                                                   MouseState::Button button) {
  // Both can be true in one frame, and then the press has to come before the release.
  if (button.pressed) {
    Pointers::Press(pointer);
    m_InputPointerEvent = pointer.pointerId;
  }
  if (button.released) ReleaseMouse(pointer, pointer.hit.object.Get());
}

void RecentTouchOnlyInputModule::ReleaseMouse(PointerEvent& pointer, SceneObject* over) {
  // Handlers called by the release may destroy the object, so it is held by Ref rather than by the
  // bare pointer.
  const Ref<SceneObject> target = over;
  Pointers::Release(pointer, over);
  const SceneObject* entered = pointer.entered.empty() ? nullptr : pointer.entered.front().Get();
  // When the release leaves the pointer entered on something else, it first leaves everything and
  // then enters the target afresh.
  if (entered != target.Get()) {
    Pointers::Hover(pointer, nullptr);
    Pointers::Hover(pointer, target.Get());
  }
  m_InputPointerEvent = pointer.pointerId;
}

Vec2 RecentTouchOnlyInputModule::MousePosition() const {
  const auto mouse = _input->Mouse();
  // Without a mouse the old position stands, so its absence does not look like movement.
  return mouse ? mouse->position : m_MousePosition;
}

Vec2 RecentTouchOnlyInputModule::GetRawMoveVector() const {
  const auto read = [this](const std::string& axis) {
    const float value = _input->Axis(axis);
    // A button just pressed counts as a full push: a value of 0.3 becomes 1 and -0.2 becomes -1,
    // which clears the dead zone at once.
    return value != 0 && _input->ButtonPressed(axis) ? std::copysign(1.0f, value) : value;
  };
  return {read(m_HorizontalAxis), read(m_VerticalAxis)};
}

bool RecentTouchOnlyInputModule::SendUpdateEventToSelectedObject() {
  return Deliver(System().Selected(), &SelectionHandler::OnUpdateSelected);
}

bool RecentTouchOnlyInputModule::SendMoveEventToSelectedObject() {
  const Vec2 move = GetRawMoveVector();
  if (move == Vec2()) {
    // The next push then starts a new series.
    m_ConsecutiveMoveCount = 0;
    return false;
  }

  const double now = Time::RealNow();
  // Positive while the push is within 90 degrees of the last move sent.
  const bool sameDirection = Dot(move, m_LastMoveVector) > 0;
  const bool isFirstRepeat = sameDirection && m_ConsecutiveMoveCount == 1;
  // With a delay of 0.5 and 10 actions a second, a held push moves at 0, just after 0.5, and then
  // about every 0.1 seconds. A change of direction waits only the shorter time.
  if (now <= m_PrevActionTime + (isFirstRepeat ? m_RepeatDelay : 1 / m_InputActionsPerSecond)) {
    return false;
  }

  const MoveDirection direction = DirectionOf(move);
  if (direction == MoveDirection::None) {
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  // The series is updated whether or not anything takes the move, so the repeat rate holds either
  // way.
  m_ConsecutiveMoveCount = sameDirection ? m_ConsecutiveMoveCount + 1 : 1;
  m_PrevActionTime = now;
  m_LastMoveVector = move;
  return Deliver(System().Selected(), &SelectionHandler::OnMove, direction);
}

bool RecentTouchOnlyInputModule::SendSubmitEventToSelectedObject() {
  bool used = false;
  if (_input->ButtonPressed(m_SubmitButton)) {
    // The result is only gathered here, so cancel is still sent in the same frame after a submit
    // that was used.
    used |= Deliver(System().Selected(), &SelectionHandler::OnSubmit);
  }
  if (_input->ButtonPressed(m_CancelButton)) {
    used |= Deliver(System().Selected(), &SelectionHandler::OnCancel);
  }
  return used;
}

}  // namespace Korrelo::RecentTouchOnlyInput
