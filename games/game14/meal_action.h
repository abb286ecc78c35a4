#pragma once

#include <vector>

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The food hops onto its plate and waits there. When the third has landed, everybody eats. The last
// breakfast stays on the plates after the first bite, so that the game ends on the table the child
// has laid.
class CUSTOM_GAME14_Action final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;

 private:
  void Eat();

  // The foods served since the last meal.
  std::vector<Ref<SpriteRenderer>> _draggablesSRList;
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
