#pragma once

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The other candidates vanish, the object plays its scene with the item, and the next one comes.
class CUSTOM_GAME10_Action final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;

 private:
  static Routine TriggerRoutine(Ref<Draggable> draggable, Ref<Slot> slot);
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
