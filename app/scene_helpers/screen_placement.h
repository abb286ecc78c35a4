#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korrelo {
class UiRect;
}

namespace Korrelo::Lumeta {

// Sizes the shelf, and places its items, for the side to which the device is turned.
class ChangeSpawnPosition : public Component {
 public:
  Ref<UiRect> shelfImage;
  std::vector<Ref<SceneObject>> uiObjects;

 protected:
  void OnUpdate() override;

 private:
  void Arrange(float shelfWidth, float x);
};

// Moves its object to where a tablet's narrower view still shows it.
class CustomLocation : public Component {
 public:
  void MoveToAnotherLocation();

 protected:
  void OnCreate() override { MoveToAnotherLocation(); }
};

}  // namespace Korrelo::Lumeta
