#pragma once

#include <vector>

#include "engine/scene/component.h"

// For games that open with something to watch.
namespace Korrelo::Lumeta {

// Keeps all of the pool's items from being touched for the first eight seconds or so.
class DelayBeforeStart : public Component {
 public:
  Ref<SceneObject> _objectSpawner;
  std::vector<Ref<SceneObject>> childObjects;

 protected:
  void OnStart() override { Run(HoldBackTouches()); }

 private:
  Routine HoldBackTouches();
  void SetCollidersEnabled(bool enabled);
};

// On an item: keeps it from being dragged for its first 3.6 seconds.
class TurnOffDragAndDrop : public Component {
 protected:
  void OnStart() override { Run(HoldBackDragging()); }

 private:
  Routine HoldBackDragging();
};

}  // namespace Korrelo::Lumeta
