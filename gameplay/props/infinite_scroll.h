#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Moves a row of siblings along for as long as the scene lasts. Each that reaches the end starts
// again from the other one.
class InfiniteScroll : public Component {
 public:
  // The first marks the end, and is hidden; the last stands at the start.
  std::vector<Ref<SceneObject>> _items;
  // Local units a second.
  float speed = 1;

  void StartMovement();
  void StartMovement(SceneObject& item);

 protected:
  void OnStart() override;

 private:
  Vec2 targetPos;
  Vec2 initPos;
};

}  // namespace Korrelo::Lumeta
