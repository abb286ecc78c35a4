#pragma once

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The item glides into its place and gives way to its living version: the template of its name,
// whose prop plays its tap reaction at once. An item without one stays as it is.
//
// The template's own object loses its first collider. To answer taps later, the prop needs a second
// one, or an object of its own below.
class ComeAliveAction : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;

 protected:
  virtual void OnCameAlive() {}
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
