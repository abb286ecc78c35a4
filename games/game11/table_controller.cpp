/*
 * Works the cupboard's doors and tosses items out. A spawn starts in GAME11_SpawnBehaviour, which
 * makes the item visible again, goes through TableController, which picks a compartment at random,
 * and ends in TableContainer, which opens the door and launches the jump. The jump's completion
 * closes the door.
 */
#include "games/game11/table_controller.h"

#include <string>

#include "app/sound/sfx_controller.h"
#include "engine/core/random.h"

namespace Korrelo::Lumeta {

void TableContainer::Initialize() {
  _sr = transform->Require<SpriteRenderer>();
  _isInitialized = true;
}

void TableContainer::Show(const Sprite& door) {
  // The renderer is looked up on first use, so a record can be filled in field by field, and a
  // copy made before then looks it up for itself.
  if (!_isInitialized) Initialize();
  _sr->SetSprite(door);
}

void TableContainer::Open() {
  Show(openedSprite);
  SFXController::PlaySFX("ambry_open");
}

void TableContainer::Close() {
  Show(closedSprite);
  SFXController::PlaySFX("ambry_close");
}

void TableContainer::DropObject(Draggable& draggable, SceneObject& target) {
  Open();
  SceneObject& item = draggable.Object();
  // Placed at the door before it is switched on, so it never shows anywhere else.
  item.SetPosition(transform->Position());
  item.SetActive(true);
  draggable.ChangeAndMoveToTargetPoint(target);
  item.SetParent(target);
  // Started last, so it is the jump that shows and not the straight way home. The callback has a
  // copy of this record, which may move with its list.
  transform->Run(Tween::Jump(item, target.Position(), 1, 1, draggable.MoveAnimationTime())
                     .OnComplete([container = *this]() mutable { container.Close(); }));
}

void TableController::DropObject(Draggable& draggable, SceneObject& target) {
  shelves.at(Random::Index(shelves.size())).DropObject(draggable, target);
}

void GAME11_SpawnBehaviour::SpawnObject(Draggable& draggable, SceneObject& spawnpoint) {
  constexpr int kSounds = 3;
  SceneObject& item = draggable.Object();
  item.SetParent(table->Object());
  item.SetLocalPosition({0, 0});
  // The flight into the cupboard left the item at scale 0 and fully faded, so both are put back
  // before it comes out.
  item.SetScale(GetScale(draggable));
  draggable.Renderer().SetColor(kWhite);
  table->DropObject(draggable, spawnpoint);

  // Runs 1, 2, 3, 1 and so on: from the initial 0 it gives 1, and from 3 it gives 1 again.
  _sfxIteration = _sfxIteration % kSounds + 1;
  SFXController::PlaySFX("item_" + std::to_string(_sfxIteration));
}

}  // namespace Korrelo::Lumeta
