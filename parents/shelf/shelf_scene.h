#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// One design of the shelf scene: a banner for the first app, and cards for the others.
class ShelfScene : public Component {
 public:
  // A subscriber takes the place of the way back to the previous scene.
  inline static Event<> OnCustomTransitionRequested;
  inline static Event<> OnShelfParentalGateOpened;
  inline static Event<> OnShelfParentalGatePassed;
};

}  // namespace Korrelo::Lumeta
