#pragma once

#include <vector>

#include "gameplay/runner/post_actions.h"
#include "games/game05/queued_activators.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// The piece slides into its picture. The last of a batch moves the scene on to the next picture.
class CUSTOM_GAME5_Action final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;

 private:
  void MoveOn();

  std::vector<Ref<QueuedObjectsActivator>> _activators;
  Ref<QueuedSpawnpointsClusterActivator> _clusterActivator;
};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
