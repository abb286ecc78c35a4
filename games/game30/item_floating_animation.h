#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

// Bobs its object by a tenth of its height above its parent; the shadow shrinks as it rises.
class Game30ItemFloatingAnimation : public Component {
 public:
  Ref<SceneObject> shadow;

  void StartAnimating();
  void StopFloating();

 private:
  void OnStart() override { initYPos = Object().LocalPosition().y; }

  float initYPos = 0;
  TweenHandle _bobbing;
  TweenHandle _shadowPulse;
};

}  // namespace Korrelo::Lumeta
