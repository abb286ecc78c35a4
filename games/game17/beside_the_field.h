#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// What stands beside the field where only a wide screen has room for it, and shows only when the
// screen has room for all of it: a prop cut by the edge would still answer a tap, as a sliver.
class BesideTheField : public Component {
 public:
  std::vector<Ref<SceneObject>> _props;

 protected:
  void OnUpdate() override;

 private:
  // The view's left and right edges in the world, when the props were last shown or hidden.
  Vec2 _shownFor;
};

}  // namespace Korrelo::Lumeta
