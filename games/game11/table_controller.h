#pragma once

#include <vector>

#include "gameplay/runner/spawn_behaviours.h"

namespace Korrelo::Lumeta {

// One compartment of the cupboard, with its door.
class TableContainer {
 public:
  // It has the door's sprite renderer, and is where things go in and come out.
  Ref<SceneObject> transform;
  Sprite openedSprite;
  Sprite closedSprite;

  SceneObject& Transform() const { return *transform; }
  void Initialize();
  void Open();
  void Close();
  // Opens, tosses the item out to the spawn point, and closes when it has landed.
  void DropObject(Draggable& draggable, SceneObject& target);

 private:
  void Show(const Sprite& door);

  bool _isInitialized = false;
  Ref<SpriteRenderer> _sr;
};

// The cupboard.
class TableController final : public Component {
 public:
  std::vector<TableContainer> shelves;

  std::vector<TableContainer>& Shelves() { return shelves; }
  // Out of any one of its compartments.
  void DropObject(Draggable& draggable, SceneObject& target);
};

// Each item jumps out of the cupboard, with the next of three sounds.
class GAME11_SpawnBehaviour final : public SpawnBehaviour {
 public:
  Ref<TableController> table;

  void SpawnObject(Draggable& draggable, SceneObject& spawnpoint) override;

 private:
  int _sfxIteration = 0;
};

}  // namespace Korrelo::Lumeta
