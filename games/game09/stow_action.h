#pragma once

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The food hops out of the door's way, the fridge opens, the food hops onto its shelf and the
// fridge closes. After the last one it stays open.
class CUSTOM_GAME9_Action final : public PostAction {
 public:
  // The sorting order of food on a shelf. The door must lie in front of it.
  static constexpr int kOrderInFridge = 9;

  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
