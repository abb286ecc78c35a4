#pragma once

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The toy drops onto its shelf and rolls along it to its place, with the sound that its sprite's
// name begins with. Balls spin as they go.
class CUSTOM_GAME8_Action final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
