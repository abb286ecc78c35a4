#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/skeleton.h"
#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta {

// A friend at the table, who answers what is dropped on the plate in front. Its object has a
// skeleton.
class SkeletonAnimatorController final : public Component {
 public:
  Ref<Slot> connectedSlot;
  std::string correctSfxName;
  std::string wrongSfxName;

  // Once, and then "idle" again.
  void PlayAnimation(std::string_view name);
  void OnCorrectSlotChosen(Draggable& draggable, Slot& slot);
  void OnWrongSlotChosen(Draggable& draggable, Slot* slot);

 private:
  void OnCreate() override { _skeletonAnimation = Object().Require<Skeleton>(); }
  void OnEnable() override;
  void OnDisable() override;

  Ref<Skeleton> _skeletonAnimation;
};

}  // namespace Korrelo::Lumeta
