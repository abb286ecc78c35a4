/*
 * Shows the waiting foods on the closed fridge door and hides them while it is open. A finished
 * spawn refreshes the pictures, and _openings counts the foods now going in. FadePreviews(1) is
 * reached from two sides, since the spawn and the closing can come in either order.
 */
#include "games/game09/fridge_controller.h"

#include <algorithm>

#include "app/sound/sfx_controller.h"
#include "engine/scene/find.h"
#include "gameplay/runner/object_spawner.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta {

void ObjectPreviewer::UpdatePreviewSprite() {
  for (const auto& food : FindAll<Draggable>()) {
    if (food->correctSlotName != slotTarget->slotName) continue;
    // The first match wins. For dairy-milk the sprite asked for is p-dairy-milk.
    _spriteRenderer->SetSprite(
        ResourcesGetter::GetOtherSprite("p-" + food->SpriteName(), *_loader));
    return;
  }
}

void FridgeController::OnCreate() { _previewers = FindAll<ObjectPreviewer>(); }

void FridgeController::OnEnable() {
  ObjectSpawner::ObjectsSpawned.Subscribe(*this, [this] { OnObjectsSpawned(); });
}

void FridgeController::OnStart() {
  for (const auto& overlay : overlaySpriteRenderers) overlay->SetColor(kWhite.WithAlpha(0));
}

void FridgeController::OnDisable() { ObjectSpawner::ObjectsSpawned.Unsubscribe(*this); }

void FridgeController::OnObjectsSpawned() {
  preSpawnTimeout = false;
  for (const auto& previewer : _previewers) previewer->UpdatePreviewSprite();
  // With the door open they would hang in the air; closing it shows them.
  if (_openings == 0) FadePreviews(1);
}

void FridgeController::OpenFridge() {
  ++_openings;
  doorSpriteRenderer->SetSprite(openedDoor);
  // No food is waiting now, so CloseFridge must not bring back the old pictures; OnObjectsSpawned
  // lifts this.
  if (ObjectSpawner::IsZeroActiveDraggables()) preSpawnTimeout = true;
  FadePreviews(0);
  SFXController::PlaySFX("fridge_open");
}

void FridgeController::CloseFridge() {
  _openings = std::max(_openings - 1, 0);
  // After two openings, the first closing only lowers the count to 1, and the second shuts the
  // door.
  if (_openings > 0) return;
  doorSpriteRenderer->SetSprite(closedDoor);
  if (!preSpawnTimeout) FadePreviews(1);
  SFXController::PlaySFX("fridge_close");
}

void FridgeController::FadePreviews(float alpha) {
  for (const auto& overlay : overlaySpriteRenderers) {
    // Otherwise a fade still running the other way would compete for the same alpha.
    KillTweens(*overlay);
    Run(Tween::Fade(*overlay, alpha, overlayShowTime));
  }
}

}  // namespace Korrelo::Lumeta
