#pragma once

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The fruit rises above its basket, sinks into it and fades away.
class CUSTOM_GAME15_Action final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
