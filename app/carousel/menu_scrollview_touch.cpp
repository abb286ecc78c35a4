/*
 * Turns pointer events into presses, clicks, drags and flings. A press on the centred item is held
 * open until it is released or a drag takes over; a tap on another item glides that one to the
 * centre. A drag moves the row with the finger and gathers samples of its speed. Letting go uses
 * them to pick the item that the fling would bring to the centre, and the same glide as for a tap
 * takes it there.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/carousel/menu_scrollview.h"
#include "app/screen/screen_utils.h"
#include "app/sound/sound_effect.h"
#include "engine/device/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

// Pixels. A tap that wobbles less than this is still a tap.
constexpr float kTapSlop = 10;
// Shares of the screen's width, and of half its height.
constexpr float kFarthestDragStart = 0.2f;
constexpr float kSmallestFling = 0.2f;

// The sample added at release counts as one of these.
constexpr std::size_t kSpeedSamples = 4;
constexpr float kFlingSeconds = 0.5f;
constexpr float kMostItemsFlung = 3;
constexpr float kGlideSeconds = 1;

// Adds to whatever else moves the object meanwhile.
Tween ShiftBy(SceneObject& object, Vec2 shift, float seconds) {
  // The inner function keeps in `done` how far it has come and adds only the difference. Progress
  // of 0.25 and then 0.6 adds 0.25 and then 0.35 of the shift. An ease that overshoots gives a
  // negative difference on its way back, so the sum still ends at the whole shift.
  return Tween::Custom(object, seconds, [&object, shift](bool) {
    return [&object, shift, done = 0.0f](float progress) mutable {
      object.SetPosition(object.Position() + shift * (progress - std::exchange(done, progress)));
    };
  });
}

}  // namespace

void MenuScrollview::OnPointerDown(const PointerEvent& event) {
  if (!touchEnabled) return;
  startTouchPos = prevPosition = event.position;
  SceneObject* touched = event.pressHit.object.Get();
  if (SceneObject* item = OnTappedScrollView(touched, /*moveToAnother=*/false)) {
    // Set only for the centred item. A press elsewhere leaves it true, which is how OnPointerUp
    // tells the two apart.
    touchReleased = false;
    OnInnerItemPressed(touched);
    OnItemPressed(item);
  }
}

void MenuScrollview::OnDrag(const PointerEvent& event) {
  if (!touchEnabled || scrollItems.empty()) return;
  if (isMoving) {
    // The exchange reports the release once for each press. A press that became a drag ends here,
    // without a click.
    if (!std::exchange(touchReleased, true)) {
      SceneObject* touched = event.pressHit.object.Get();
      OnInnerItemReleased(touched);
      OnItemReleased(OnTappedScrollView(touched, /*moveToAnother=*/false));
    }
    if (_bePressed) HandleMoveLogic(event.position);
  } else {
    const float distance = Distance(event.position, startTouchPos);
    const float farthest = kFarthestDragStart * ScreenUtils::ScreenWidthInPixels();
    // On a screen 1080 pixels wide a drag starts between 10 and 216 pixels from the press. The
    // event that starts it does not move the row yet.
    if (distance >= kTapSlop && distance < farthest) HandlePressLogic(event.position);
  }
  // Has to come last, because HandleMoveLogic takes its displacement from the previous position.
  prevPosition = event.position;
}

void MenuScrollview::OnPointerUp(const PointerEvent& event) {
  if (!touchEnabled) return;
  SceneObject* touched = event.pressHit.object.Get();
  // A cancelled press is still released below, so that its pressed look can be undone, but it is
  // no click.
  const bool isTap = !isMoving && !event.cancelled;
  if (!std::exchange(touchReleased, true)) {
    SceneObject* item = OnTappedScrollView(touched, /*moveToAnother=*/false);
    OnItemReleased(item);
    OnInnerItemReleased(touched);
    if (isTap) {
      OnItemClicked(item);
      OnInnerItemClicked(touched);
    }
  } else if (isTap) {
    // The press was not on the centred item, so the tap chooses a new one.
    OnTappedScrollView(touched, /*moveToAnother=*/true);
  }
  if (isMoving) HandleReleaseLogic();
}

SceneObject* MenuScrollview::OnTappedScrollView(SceneObject* touched, bool moveToAnother) {
  // Climbs from the touched part to the carousel item that holds it, and ends with null for a
  // touch outside the items.
  SceneObject* item = touched;
  while (item && std::ranges::count(scrollItems, Ref(item)) == 0) item = item->Parent();
  if (!item) return nullptr;

  const float centerRadius = ScreenUtils::GetScreenInWorldPoint(0, 0.585f).y;
  // An item counts as centred from the start of its glide, so the distance is checked as well:
  // until it is close enough, it cannot be pressed or clicked.
  if (item == nearestObjectInCenter.Get() && Length(item->Position()) < centerRadius) return item;
  if (moveToAnother) MoveToMenuItemOnTap(*item);
  return nullptr;
}

void MenuScrollview::HandlePressLogic(Vec2 pointer) {
  _bePressed = isMoving = true;
  // The first sample is timed from here, and samples of an earlier drag must not count towards
  // this one.
  _touchMovePreviousTimestamp = WallClock::UnixMilliseconds();
  _touchMoveDisplacements.clear();
  _touchMoveTimeDeltas.clear();
  // Keeps the distance between finger and row, so that the row does not jump to the finger. With
  // the finger at 500 and the row at -320 it is 820, and a finger at 450 then puts the row at
  // -370.
  scrollingDelta = (pointer - scrollRect->AnchoredPosition())[ScrollAxis()];
}

void MenuScrollview::HandleMoveLogic(Vec2 pointer) {
  MoveParalaxLayer(pointer[ScrollAxis()] - scrollingDelta);
  GatherTouchMove(pointer - prevPosition);
}

void MenuScrollview::GatherTouchMove(Vec2 displacement) {
  const std::int64_t now = WallClock::UnixMilliseconds();
  _touchMoveDisplacements.push_back(displacement);
  _touchMoveTimeDeltas.push_back((now - std::exchange(_touchMovePreviousTimestamp, now)) / 1000.0f);
  // Both queues grow and shrink together, so each displacement keeps its own time.
  if (_touchMoveDisplacements.size() > kSpeedSamples) {
    _touchMoveDisplacements.pop_front();
    _touchMoveTimeDeltas.pop_front();
  }
}

Vec2 MenuScrollview::CalculateTouchMoveVelocity() const {
  const auto sum = [](const auto& samples, auto zero) {
    return std::accumulate(samples.begin(), samples.end(), zero);
  };
  const float seconds = sum(_touchMoveTimeDeltas, 0.0f);
  // No time would mean a division by zero, and samples spread over half a second or more mean that
  // the finger had all but stopped.
  if (seconds == 0 || seconds >= _touchTotalTimeThreshold) return {0, 0};
  // Displacements of 30, 30, 30 and 0 within 0.06 seconds give 1500 a second.
  return sum(_touchMoveDisplacements, Vec2(0, 0)) / seconds;
}

void MenuScrollview::HandleReleaseLogic() {
  // An empty move adds the time since the last one, so a finger that rests before it lifts does
  // not fling.
  GatherTouchMove({0, 0});
  isMoving = _bePressed = false;

  const Axis axis = ScrollAxis();
  maxPosition = kMostItemsFlung * distanceBtwContents;
  const float fling = std::min(maxPosition, CalculateTouchMoveVelocity()[axis] * kFlingSeconds);
  const Vec2 flungTo = ScreenUtils::GetUIScreenPosition(0.5f, 0.5f) + Along(fling);
  const float carry = Camera::MainView().Inverse().Apply(flungTo)[axis];
  // The item that a fling brings to the centre now lies as far on the other side, hence the minus.
  // A small carry aims at 0, which picks the item nearest the centre.
  const float aim = std::abs(carry) < kSmallestFling * GetScreenInWorldPoint(1, 1).y ? 0 : -carry;

  const auto miss = [&](const auto& item) { return std::abs(item->Position()[axis] - aim); };
  // There is at least one child here, since OnDrag starts no drag without items.
  MoveToMenuItemOnTap(**std::ranges::min_element(Row().Children(), {}, miss));
}

void MenuScrollview::MoveToMenuItemOnTap(SceneObject& item) {
  const float offset = item.Position()[ScrollAxis()];
  if (audioSourceManager) {
    const bool isNear = std::abs(offset) < ScreenUtils::ScreenSize()[ScrollAxis()];
    SoundEffect::PlaySound(*audioSourceManager, isNear ? scrollShortAC : scrollLongAC, 1, false);
  }
  // ShiftBy adds to other movement, so an unfinished glide would add its remainder to the new one.
  KillTweens(Row());
  nearestObjectInCenter = item;
  Run(ShiftBy(Row(), Along(-offset), kGlideSeconds).Eased(GetEase()));
}

}  // namespace Korrelo::Lumeta
