/*
 * Finds slots by name and gives each arriving item its point in one. A slot passes the request to
 * the searcher on its own object, and the item lands on that object itself when there is no
 * searcher or the searcher has no point for it.
 */
#include "gameplay/runner/slot.h"

#include "engine/scene/find.h"
#include "gameplay/runner/draggable.h"
#include "gameplay/runner/names.h"

namespace Korrelo::Lumeta {

void StickPointsSearcher::OnCreate() {
  if (!stickPointsParent) stickPointsParent = Object();
}

void QueuedStickPointsSearcher::OnCreate() {
  // Must come first: it fills in the parent that the next line reads.
  StickPointsSearcher::OnCreate();
  for (const auto& child : stickPointsParent->Children()) _stickPoints.emplace_back(*child);
}

SceneObject& QueuedStickPointsSearcher::GetNextStickPoint(const Draggable&) {
  if (_stickPoints.empty()) return Object();
  SceneObject& point = *_stickPoints.front();
  // A point is never put back, so later items go to the slot's own object once the queue has run
  // out.
  _stickPoints.pop_front();
  return point;
}

SceneObject& UniqueStickPointsSearcher::GetNextStickPoint(const Draggable& draggable) {
  for (const auto& [id, parent] : stickPoints) {
    if (id == draggable.UniquePointId) return *parent;
  }
  return Object();
}

Slot* Slot::Named(std::string_view name) {
  for (const auto& slot : FindAll<Slot>()) {
    if (slot->slotName == name) return slot.Get();
  }
  return nullptr;
}

bool Slot::IsCorrectSlot(std::string_view name) const { return Lowered(slotName) == Lowered(name); }

SceneObject& Slot::GetNextStickPoint(const Draggable& draggable) const {
  auto* searcher = Object().Get<StickPointsSearcher>();
  return searcher ? searcher->GetNextStickPoint(draggable) : Object();
}

}  // namespace Korrelo::Lumeta
