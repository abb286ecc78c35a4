#pragma once

#include <string>

#include "engine/particles/particle_emitter.h"
#include "gameplay/runner/draggable.h"

// The little scenes that the household objects play with their items. Each is on its object's
// slot, and stops when the object leaves, so none can touch an item that is back in the pool.
namespace Korrelo::Lumeta {

class AnimationHandler : public Component {
 public:
  // A named sound effect.
  std::string sfxToPlay;

  void Play(Draggable& draggable, Slot& slot);

 private:
  // `time` is the game's "AnimationTime", in seconds.
  virtual Routine Animate(Ref<Draggable> item, Ref<Slot> slot, float time) = 0;
};

// The item vanishes into the object, and rises from behind it with a new picture.
class BracketAnimationHandler final : public AnimationHandler {
 public:
  Sprite newDraggableSprite;

 private:
  Routine Animate(Ref<Draggable> item, Ref<Slot> slot, float time) override;
};

// The item vanishes into the object, whose own picture changes.
class SlotSpriteAnimationHandler : public AnimationHandler {
 public:
  Sprite newSlotSprite;

 private:
  Routine Animate(Ref<Draggable> item, Ref<Slot> slot, float time) override;
};

class ClockAnimationHandler final : public SlotSpriteAnimationHandler {};
class LampAnimationHandler final : public SlotSpriteAnimationHandler {};

// The cup jumps to its place, and the kettle rises, tips and fills it.
class KettleAnimationHandler final : public AnimationHandler {
 public:
  Sprite newDraggableSprite;
  // Not below the slot, which moves.
  Ref<SceneObject> cupJumpPoint;
  Ref<ParticleEmitter> teaParticleSystem;

 private:
  Routine Animate(Ref<Draggable> item, Ref<Slot> slot, float time) override;
};

// The flower jumps above the vase, slips in, and blooms.
class VaseAnimationHandler final : public AnimationHandler {
 public:
  Sprite newDraggableSprite;

 private:
  Routine Animate(Ref<Draggable> item, Ref<Slot> slot, float time) override;
};

}  // namespace Korrelo::Lumeta
