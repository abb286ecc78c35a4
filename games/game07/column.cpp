/*
 * Lines the waiting items up from the top on the spawn points that are shared through
 * ObjectSpawner. A new item enters at one point, and then the unattached items are dealt out
 * afresh, highest item to highest point. Once few are left, empty points are removed and the
 * others slide together, carrying their items as children.
 */
#include "games/game07/column.h"

#include <algorithm>

#include "app/sound/sfx_controller.h"
#include "engine/scene/find.h"
#include "gameplay/runner/object_spawner.h"

namespace Korrelo::Lumeta {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

constexpr int kMostItemsToDrawTogether = 3;

void SortFromTop(Objects& objects) {
  // Negating y puts the highest first, so 3.45 comes before 1.15. The serial settles equal
  // heights.
  std::ranges::sort(objects, {}, [](const Ref<SceneObject>& object) {
    return std::pair(-object->Position().y, object->Serial());
  });
}

// Spares an empty point for each item that is still to come, which could never appear without one.
void RemoveUnusedSpawnpoints(Objects& points, int itemsToCome) {
  Objects kept;
  for (const auto& point : points) {
    // Only an empty point uses up itemsToCome, as occupied ones pass on the first test. With one
    // item to come and two empty points, the upper one stays, because the list is sorted from the
    // top.
    if (point->ChildCount() > 0 || itemsToCome-- > 0) {
      kept.push_back(point);
    } else {
      point->Destroy();
    }
  }
  points = std::move(kept);
}

// Its item goes with it, unless that is in the child's hand.
void CarryTo(SceneObject& point, Vec2 position) {
  const auto* item = point.GetInChildren<Draggable>();
  const bool isHeld = item && item->IsDragging();
  // Read before the point moves, since a child moves with its parent.
  const Vec2 heldAt = isHeld ? item->Object().Position() : Vec2();
  point.SetPosition(position);
  if (isHeld) item->Object().SetPosition(heldAt);
}

void Slide(SceneObject& point, Vec2 to, float seconds) {
  // A slide left over from an earlier drop would go on pulling the point to its old goal.
  KillTweens(point);
  point.Run(Tween::Value(
                point, [&point] { return point.Position(); },
                [&point](Vec2 position) { CarryTo(point, position); }, to, seconds)
                .Eased(Ease::InSine));
}

}  // namespace

void GAME7_SpawnBehaviour::SpawnObject(Draggable& draggable, SceneObject&) {
  ShowAt(draggable, *initialSpawnpoint);
  draggable.Object().SetScale(GetScale(draggable));

  Objects& points = ObjectSpawner::Instance->Spawnpoints;
  Objects items;
  for (const auto& item : FindAll<Draggable>()) {
    if (!item->IsAttached()) items.emplace_back(item->Object());
  }
  SortFromTop(points);
  SortFromTop(items);

  for (std::size_t i = 0; i < std::min(points.size(), items.size()); ++i) {
    auto& item = items[i]->Require<Draggable>();
    items[i]->SetParent(*points[i]);
    item.ChangeTargetPoint(*points[i]);
    // A held item is given its new point as well, but is not pulled out of the hand.
    if (!item.IsDragging()) item.MoveToTargetPoint();
  }
  SFXController::PlaySFX(SFXType::Appear);
}

namespace Gameplay::PostActions {

void CUSTOM_GAME7_Action::Trigger(Draggable& draggable, Slot& slot,
                                  TemplateLoader& templateLoader) {
  // Noted first, because the draggable is removed below and AlignSpawnpoints still needs its time.
  _animationTime = draggable.MoveAnimationTime();
  ComeAliveAction::Trigger(draggable, slot, templateLoader);
  draggable.RemoveFromObject();
}

void CUSTOM_GAME7_Action::AlignSpawnpoints() {
  Objects& points = ObjectSpawner::Instance->Spawnpoints;
  SortFromTop(points);
  const int itemsToCome = ObjectSpawner::Instance->PoolGenerator().CountLeft();
  if (std::ssize(FindAll<Draggable>()) + itemsToCome > kMostItemsToDrawTogether) return;

  std::vector<Vec2> positions;
  for (const auto& point : points) positions.push_back(point->Position());
  RemoveUnusedSpawnpoints(points, itemsToCome);
  // After two drops close together there is no gap left, and closing up would pile the items.
  if (points.size() == positions.size()) return;

  for (std::size_t i = 0; i < points.size(); ++i) {
    // Each point goes halfway between two old neighbours: 3.45, 1.15, -1.15 and -3.45 become 2.3,
    // 0 and -2.3, whichever point was removed. At least one is gone by now, so i + 1 stays in
    // range.
    Slide(*points[i], (positions[i] + positions[i + 1]) / 2.0f, _animationTime);
  }
}

}  // namespace Gameplay::PostActions
}  // namespace Korrelo::Lumeta
