/*
 * Keeps a thought bubble in step with the game: a spawn picks the picture and pops the bubble up,
 * and a correct drop on the connected slot hides it.
 */
#include "games/game14/thought_manager.h"

#include <algorithm>

#include "engine/scene/find.h"
#include "gameplay/runner/object_spawner.h"

namespace Korrelo::Lumeta {

void ThoughtManager::OnEnable() {
  Draggable::CorrectSlotChosen.Subscribe(
      *this, [this](Draggable& food, Slot& slot) { OnCorrectSlotChosen(food, slot); });
  ObjectSpawner::ObjectsSpawned.Subscribe(*this, [this] { OnObjectsSpawned(); });
}

void ThoughtManager::OnDisable() {
  Draggable::CorrectSlotChosen.Unsubscribe(*this);
  ObjectSpawner::ObjectsSpawned.Unsubscribe(*this);
}

void ThoughtManager::OnCorrectSlotChosen(Draggable&, Slot& slot) {
  if (&slot == connectedSlot.Get()) _animator->SetTrigger("Hide");
}

void ThoughtManager::OnObjectsSpawned() {
  // Before the pop, so that the bubble does not open with the previous food.
  UpdatePreviewSprite();
  _animator->SetTrigger("Pop");
}

void ThoughtManager::UpdatePreviewSprite() {
  for (const auto& food : FindAll<Draggable>()) {
    if (!food->IsEnabled() || food->correctSlotName != connectedSlot->slotName) continue;
    // A food from an earlier round may still be in the scene with the same slot name, and would be
    // found again.
    if (std::ranges::find(_ignoreDraggables, food) != _ignoreDraggables.end()) continue;
    foodPreview->SetSprite(food->Renderer().GetSprite());
    _ignoreDraggables.push_back(food);
    return;
  }
}

}  // namespace Korrelo::Lumeta
