#include "engine/input/input.h"

#include <algorithm>
#include <deque>

#include <glm/common.hpp>

namespace Korrelo::Input {
namespace {

using Phase = Touch::Phase;

struct State {
  std::deque<FingerEvent> waiting;  // Already measured from the bottom left.
  std::vector<Touch> touches;
  std::vector<Key> keys;
  Vec2 wheel;
  Vec2 wheelPosition;
  int primaryFinger = 0;
  Vec2 primaryPosition;
  bool hasFocus = true;
  bool multiTouch = true;
};

State state;

Touch* FindTouch(int finger) {
  const auto found = std::ranges::find(state.touches, finger, &Touch::fingerId);
  return found == state.touches.end() ? nullptr : &*found;
}

void Land(const FingerEvent& event) {
  if (!state.multiTouch && !std::ranges::all_of(state.touches, &Touch::IsOver)) return;
  state.touches.push_back({.fingerId = event.finger, .position = event.position});
  state.primaryFinger = event.finger;
}

void MoveTo(Touch& touch, Vec2 position, Phase phase) {
  touch.delta += position - touch.position;
  touch.position = position;
  touch.phase = phase;
}

// False when the event has to wait for the next frame.
bool Apply(const FingerEvent& event) {
  Touch* touch = FindTouch(event.finger);
  switch (event.kind) {
    case FingerEvent::Kind::Down:
      if (!touch) {
        Land(event);
        return true;
      }
      // Held and landing again: the lift got lost on the way.
      if (touch->phase == Phase::Still) touch->phase = Phase::Cancelled;
      return false;

    case FingerEvent::Kind::Move:
      if (!touch || touch->IsOver() || touch->position == event.position) return true;
      if (touch->phase == Phase::Began) return false;
      MoveTo(*touch, event.position, Phase::Moved);
      return true;

    case FingerEvent::Kind::Up:
      if (!touch || touch->IsOver()) return true;
      // A last move gets its own frame too, so that an item is dropped where the finger lifted.
      if (touch->phase != Phase::Still) return false;
      MoveTo(*touch, event.position, Phase::Ended);
      return true;
  }
  return true;
}

// A finger on the very edge of the screen is reported a pixel beyond it, at x = width or y =
// height, and one that is held may slide past it. Each is taken on the screen's last pixel, so that
// nothing downstream has to allow for points outside.
void Take(const WindowEvent& event, Vec2 screenSize) {
  const auto fromBottom = [=](Vec2 point) {
    const Vec2 last = glm::max(screenSize - 1.0f, Vec2(0));
    const Vec2 onScreen = glm::clamp(point, Vec2(0), last);
    return Vec2(onScreen.x, screenSize.y - onScreen.y);
  };

  if (const auto* focus = std::get_if<FocusEvent>(&event)) {
    state.hasFocus = focus->hasFocus;
    if (!state.hasFocus) {
      state.waiting.clear();
      for (Touch& touch : state.touches) touch.phase = Phase::Cancelled;
    }
  } else if (!state.hasFocus) {
    return;
  } else if (const auto* finger = std::get_if<FingerEvent>(&event)) {
    state.waiting.push_back({finger->kind, finger->finger, fromBottom(finger->position)});
  } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
    state.keys.push_back(key->key);
  } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
    state.wheel += wheel->notches;
    state.wheelPosition = fromBottom(wheel->position);
  }
}

}  // namespace

const std::vector<Touch>& Touches() { return state.touches; }

bool PointerPressed() {
  const Touch* touch = FindTouch(state.primaryFinger);
  return touch && touch->phase == Phase::Began;
}

bool PointerHeld() {
  const Touch* touch = FindTouch(state.primaryFinger);
  return touch && !touch->IsOver();
}

bool PointerReleased() {
  const Touch* touch = FindTouch(state.primaryFinger);
  return touch && touch->IsOver();
}

Vec2 PointerPosition() { return state.primaryPosition; }

bool KeyPressed(Key key) { return std::ranges::find(state.keys, key) != state.keys.end(); }

Vec2 Wheel() { return state.wheel; }
Vec2 WheelPosition() { return state.wheelPosition; }

bool HasFocus() { return state.hasFocus; }

void SetMultiTouch(bool enabled) { state.multiTouch = enabled; }
bool MultiTouch() { return state.multiTouch; }

void BeginFrame(std::span<const WindowEvent> events, Vec2 screenSize) {
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) {
    touch.phase = Phase::Still;
    touch.delta = {};
  }
  state.keys.clear();
  state.wheel = {};

  for (const WindowEvent& event : events) Take(event, screenSize);
  while (!state.waiting.empty() && Apply(state.waiting.front())) state.waiting.pop_front();

  if (const Touch* primary = FindTouch(state.primaryFinger)) {
    state.primaryPosition = primary->position;
  }
}

}  // namespace Korrelo::Input
