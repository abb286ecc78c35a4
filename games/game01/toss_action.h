#pragma once

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The toy is tossed high over its box and drops in, where it stays, peeping over the rim.
class CUSTOM_GAME1_Action final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
