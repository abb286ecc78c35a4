#pragma once

#include <vector>

#include "engine/animator/clip_player.h"
#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta {

// A thought bubble that shows the food for one plate, from when it is on offer until it is served.
// Its object has a ClipPlayer with the clips "Pop" and "Hide".
class ThoughtManager final : public Component {
 public:
  Ref<Slot> connectedSlot;
  Ref<SpriteRenderer> foodPreview;

  void OnCorrectSlotChosen(Draggable& draggable, Slot& slot);
  void OnObjectsSpawned();
  // With no new food for the plate, the old picture stays.
  void UpdatePreviewSprite();

 private:
  void OnCreate() override { _animator = Object().Require<ClipPlayer>(); }
  void OnEnable() override;
  void OnDisable() override;

  Ref<ClipPlayer> _animator;
  // The foods that it has shown.
  std::vector<Ref<Draggable>> _ignoreDraggables;
};

}  // namespace Korrelo::Lumeta
