#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Rises on a slant of its own until it is touched, and then pops.
class Baloon : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;

  // The most it drifts sideways for each unit that it rises.
  float directionDisplacement = 0;
  float minFlySpeed = 0;  // Units a second.
  float maxFlySpeed = 0;
  std::string vfxName;  // In the scene's VFXManager.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static int s_popSoundIndex;

  Vec2 _flyDirection;
  float _flySpeed = 0;
};

}  // namespace Korrelo::Lumeta
