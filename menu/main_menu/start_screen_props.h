#pragma once

#include "engine/scene/scene.h"
#include "gameplay/props/neutral_raycaster.h"

namespace Korrelo::Lumeta {

// Sets off the start screen's props as in the games, beside the event system, so that neither they
// nor a drag stop each other; but not through a button or a pop-up that lies above them.
class MenuPropsRaycaster : public NeutralRaycaster {
 protected:
  void OnUpdate() override;
};

// The sun, the house, the trees and the balloon of the start screen, each answering a tap with a
// sound and a small motion, drawn in that order.
void AddStartScreenProps(Scene& scene, int order);

}  // namespace Korrelo::Lumeta
