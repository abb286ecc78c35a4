/*
 * Keeps the shaft at the right edge of the view and slides it out once no item is left to place.
 * OnUpdate remembers the edge it last placed for, so PlaceAt runs only when the view changes.
 * Leaving is final, as _isLeaving is not reset.
 */
#include "games/game07/shaft.h"

#include <algorithm>

#include "engine/scene/find.h"
#include "engine/tween/tween.h"
#include "gameplay/runner/draggable.h"
#include "gameplay/runner/object_spawner.h"
#include "gameplay/shelf/screen_ratio.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kLeavingDuration = 0.5f;

}  // namespace

void Shaft::OnUpdate() {
  const float edge = RightEdgeOfView();
  if (!_isLeaving && IsEmptiedForGood()) {
    _isLeaving = true;
    Run(Tween::MoveX(Object(), PastThe(edge), kLeavingDuration).Eased(Ease::InQuad));
  }
  if (edge == _placedForEdge) return;
  _placedForEdge = edge;
  if (_isLeaving) {
    // The slide was aimed past the old edge, so it is dropped and the shaft is put straight past
    // the new one.
    KillTweens(Object());
    Object().SetPosition({PastThe(edge), Object().Position().y});
  } else {
    PlaceAt(edge - _inset);
  }
}

float Shaft::PastThe(float edge) const {
  // With the object at 5.9 and the picture's left edge at 5, an edge of 7 gives 7 + 0.9 = 7.9.
  return edge + Object().Position().x - _picture->Bounds().min.x;
}

bool Shaft::IsEmptiedForGood() {
  if (ObjectSpawner::Instance->PoolGenerator().CountLeft() > 0) return false;
  return std::ranges::all_of(FindAll<Draggable>(),
                             [](const auto& item) { return item->IsAttached(); });
}

void Shaft::PlaceAt(float x) {
  std::vector<std::pair<Ref<SceneObject>, Vec2>> held;
  for (Draggable* item : Object().GetAllInChildren<Draggable>()) {
    if (item->IsDragging()) held.emplace_back(item->Object(), item->Object().Position());
  }
  Object().SetPosition({x, Object().Position().y});
  for (const auto& [item, position] : held) item->SetPosition(position);
}

}  // namespace Korrelo::Lumeta
