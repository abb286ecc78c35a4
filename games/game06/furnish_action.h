#pragma once

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// With a sound of its own the item glides onto its outline, which fades. The furnishing of its name
// then takes its place; without one it stays as a picture.
class CUSTOM_GAME6_Action final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
