#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "gameplay/props/click_behaviours.h"

namespace Korrelo::Lumeta {

// A prop that answers a tap on its collider, though it takes no part in the task. Taps are ignored
// while it does.
class NeutralObject : public Component {
 public:
  // What reacts; its own object when empty.
  Ref<SceneObject> target;
  // A named sound effect; blank for none.
  std::string sfxOnClickName;
  // Played as it is, for a scene without a table of named effects, such as the menu.
  AudioClip clickClip;

  bool IsBehaviourActive() const { return _isBehaviourActive; }
  // Unless it is playing already.
  void Play();
  void StartClickBehaviour();
  // Takes up settings that were changed after its creation.
  void ValidateSettings();

 protected:
  void OnCreate() override { ValidateSettings(); }
  virtual std::unique_ptr<ClickBehaviour> CreateBehaviour() = 0;

 private:
  std::unique_ptr<ClickBehaviour> _clickBehaviour;
  bool _isBehaviourActive = false;
};

class JumpingObject final : public NeutralObject {
 public:
  Ease ease = Ease::Linear;
  float jumpPower = 0.6f;
  float jumpDuration = 0.45f;

 private:
  std::unique_ptr<ClickBehaviour> CreateBehaviour() override;
};

class SqueezeObject final : public NeutralObject {
 public:
  Ease ease = Ease::OutBack;
  float squeezePower = 0.15f;
  float squeezeDuration = 0.2f;

 private:
  std::unique_ptr<ClickBehaviour> CreateBehaviour() override;
};

class MovingRotatingObject final : public NeutralObject {
 public:
  Ease ease = Ease::InOutSine;
  float animationDuration = 0.35f;
  Vec2 movementDirection;
  // From the object to the point it turns about.
  Vec2 rotationAxisCenter;
  // In degrees. It turns only if this is above 0.
  float zRotation = 0;

 private:
  std::unique_ptr<ClickBehaviour> CreateBehaviour() override;
};

class SpriteChangingObject final : public NeutralObject {
 public:
  Sprite spriteToChange;

 private:
  std::unique_ptr<ClickBehaviour> CreateBehaviour() override;
};

}  // namespace Korrelo::Lumeta
