/*
 * Builds the carousel's row of items and keeps it in order from frame to frame. CreateScrollView
 * sets up the canvas, then the panel, then the row that holds the items. Scrolling moves the row,
 * while the items keep their places in it, except that OnUpdate carries one from end to end.
 * Everything that looks for the centred item goes by nearestObjectInCenter, which is set when a
 * move begins and not when it ends.
 */
#include "app/carousel/menu_scrollview.h"

#include <cmath>

#include "app/screen/screen_utils.h"
#include "app/sound/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "engine/ui/ui_tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kCanvasOrder = 100;
constexpr int kItemOrder = 2000;
constexpr int kItemOrderStep = 10;

}  // namespace

void MenuScrollview::CreateScrollView(const std::vector<Ref<SceneObject>>& items, float space) {
  audioSourceManager = AudioManager::audioController.get();
  scrollShortAC = AudioClip("sounds/mm_scroll_short");
  scrollLongAC = AudioClip("sounds/mm_scroll_long");
  spaceBtwObjects = space;

  // The order matters: the panel hangs under this object's canvas, the row under the panel, and
  // SetupScoll needs the row and the spacing.
  SetUpCanvas();
  scrollRectParent = AddPanel(*this, "ScrollView_main", kClear).GetRect();
  scrollRectParent->Object().Add<CanvasGroup>();
  scrollRect = AddRect(*scrollRectParent, "ScrollView_rect", Place::Centered());
  SetupScoll(items);
}

void MenuScrollview::SetUpCanvas() {
  auto& scaler = Object().GetOrAdd<CanvasScaler>();
  scaler.referenceSize = {1080, 1080};
  scaler.match = orientation == Orientation::Horizontal ? 1 : 0;
  auto& canvas = Object().GetOrAdd<Canvas>();
  canvas.SetOrder(kCanvasOrder);
  canvas.SetMode(CanvasMode::Camera);
  Object().GetOrAdd<CanvasRaycaster>();
}

void MenuScrollview::SetupScoll(const std::vector<Ref<SceneObject>>& items) {
  // With no items the centre stays null, so the lookups by centre give null too.
  if (items.empty()) return;
  // A horizontal row grows to the right from 0, a vertical one downwards into negative places.
  const float direction = orientation == Orientation::Horizontal ? 1 : -1;
  float position = 0;
  for (const Ref<SceneObject>& item : items) {
    item->SetParent(Row(), Keep::LocalPose);
    scrollItems.push_back(item);
    // CenterIndex finds an item by this name, so the names have to stay unique within the row.
    item->SetName(std::to_string(scrollItems.size()));
    auto& rect = item->Require<UiRect>();
    rect.SetAnchoredPosition(Along(position));
    // Items 300 wide with a space of 20 stand at 0, 320, 640 and so on.
    position += direction * (rect.Size()[ScrollAxis()] + spaceBtwObjects);

    item->GetOrAdd<CanvasGroup>();
    auto& canvas = item->GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    // A horizontal row of two or more gets new orders in each OnUpdate; elsewhere this one stays.
    canvas.SetOrder(kCanvasOrder);
    item->GetOrAdd<CanvasRaycaster>();
  }
  nearestObjectInCenter = items.front();
  distanceBtwContents = spaceBtwObjects + items.front()->Require<UiRect>().Width();
}

Vec2 MenuScrollview::Along(float length) const {
  return ScrollAxis() == kAxisX ? Vec2(length, 0) : Vec2(0, length);
}

Vec2 MenuScrollview::GetScreenInWorldPoint(float x, float y) {
  return Camera::MainView().Inverse().Apply(ScreenUtils::GetUIScreenPosition(x, y));
}

int MenuScrollview::CenterIndex() const {
  // This test comes before Row(), which has nothing to return until CreateScrollView has run.
  if (!nearestObjectInCenter) return -1;
  for (int i = 0; i < Row().ChildCount(); ++i) {
    // The index is the place among the siblings. It changes when an end is moved over, so it must
    // not be kept across frames.
    if (Row().Child(i).Name() == nearestObjectInCenter->Name()) return i;
  }
  return -1;
}

SceneObject* MenuScrollview::GetObjectRelativeToCenter(int offset) const {
  const int center = CenterIndex();
  if (center < 0) return GetCurrentObjectInCenter();
  const int index = center + offset;
  return index >= 0 && index < Row().ChildCount() ? &Row().Child(index) : nullptr;
}

SceneObject* MenuScrollview::NeighbourOfCenter(int direction) const {
  const int center = CenterIndex();
  if (center < 0) return GetCurrentObjectInCenter();
  const int count = Row().ChildCount();
  // Adding the count keeps the left side from going negative: from 0 in a row of 5, a step of -1
  // gives (0 - 1 + 5) % 5 = 4.
  return &Row().Child((center + direction + count) % count);
}

void MenuScrollview::ScrollToItem(SceneObject* item, bool animated, float speed) {
  if (item) MoveToMenuItem(*item, animated, speed);
}

void MenuScrollview::MoveToMenuItem(SceneObject& item, bool animated, float speed) {
  constexpr float kVerticalSpeed = 0.6f;
  nearestObjectInCenter = item;
  const Axis axis = ScrollAxis();
  const float place = item.Require<UiRect>().AnchoredPosition()[axis];
  Vec2 target = scrollRect->AnchoredPosition();
  // An item stands at the centre when the row is shifted by the opposite of the item's place. The
  // other axis keeps its value.
  target[axis] = -place;

  const float steps = place / distanceBtwContents;
  // Vertical places are negative, hence the absolute value: an item at -960 with a distance of 320
  // is -3 steps away and takes 1.8 seconds.
  const float seconds = axis == kAxisX ? steps * speed : std::abs(steps * kVerticalSpeed);
  // A glide that is still under way would carry the row past the item.
  KillTweens(Row());
  if (animated && seconds > 0) {
    Run(UiTween::Move(*scrollRect, target, seconds).Eased(GetEase()));
  } else {
    scrollRect->SetAnchoredPosition(target);
  }
}

void MenuScrollview::OnUpdate() {
  if (orientation != Orientation::Horizontal || scrollItems.size() <= 1) return;
  // The centred item belongs to the right, even when a glide left it a rounding error short.
  constexpr float kRounding = 1e-3f;
  int left = 0;
  int right = 0;
  for (const auto& item : Row().Children()) {
    // With two items on the left and three on the right, the orders from left to right are 2010,
    // 2020, 1990, 1980 and 1970.
    const int steps = item->Position().x < -kRounding ? ++left : -++right;
    item->Require<Canvas>().SetOrder(kItemOrder + kItemOrderStep * steps);
  }
  // The row is balanced when both sides are equal or the right has one more, the centred item.
  // Five items that start as 0 and 5 become 1 and 4, then 2 and 3, at one move a frame. The move
  // waits until the loop over the children is done, as it reorders them.
  if (right != left && right != left + 1) MoveEndToOtherSide(/*lastToFront=*/right > left);

  // Items show within one and a half screen heights of the centre.
  const float from = GetScreenInWorldPoint(0, -1).y;
  const float to = GetScreenInWorldPoint(0, 2).y;
  // Comes after the move, so that an item which has just changed ends is judged by its new place.
  for (const auto& item : Row().Children()) {
    const float x = item->Position().x;
    item->Require<CanvasGroup>().SetAlpha(x > from && x < to ? 1 : 0);
  }
}

void MenuScrollview::MoveEndToOtherSide(bool lastToFront) {
  const int last = Row().ChildCount() - 1;
  const int newIndex = lastToFront ? 0 : last;
  // The moved item is the one at the opposite end from newIndex, and the neighbour is the one it
  // will stand beside.
  SceneObject& moved = Row().Child(last - newIndex);
  const auto& neighbour = Row().Child(newIndex).Require<UiRect>();
  const float step = neighbour.Width() + spaceBtwObjects;
  moved.Require<UiRect>().SetAnchoredPosition(neighbour.AnchoredPosition() +
                                              Along(lastToFront ? -step : step));
  // The siblings have to stay in order from left to right, since OnUpdate and the neighbour
  // lookups rely on it. Doing this last keeps the indices above valid.
  moved.SetSiblingIndex(newIndex);
}

}  // namespace Korrelo::Lumeta
