#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Has each object jump in once, in random order; the first as soon as it is created.
class RandomObjectsMover : public Component {
 public:
  // Each lies where it is to land. Its children when empty.
  std::vector<Ref<SceneObject>> objectsToActivate;
  Ref<SceneObject> initialPoint;

  // After the last, this leaves the stage empty.
  void MoveNext();
  bool HasNext() const { return !_availableIndexes.empty(); }

 protected:
  void OnCreate() override;

 private:
  int _activationIndex = -1;
  std::vector<int> _availableIndexes;
};

}  // namespace Korrelo::Lumeta
