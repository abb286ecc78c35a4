#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace Korrelo {
class Skeleton;
}

namespace Korrelo::Lumeta {

// Makes the skeleton on its object answer a tap with its action, and idle in between.
class PlayableSkeleton : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
  void PlayIdle();

  // Empty for the rest pose.
  std::string _idleKey = "idle";
  std::string _actionKey = "action";
  // Only a switch: with any clip here, a tap gives the click of the object's SoundPlayer.
  AudioClip _soundTap;

 protected:
  void OnStart() override;
  virtual void PlayTapSound();

 private:
  Ref<Skeleton> _skeletonAnimation;
  bool _isPlaying = false;
};

}  // namespace Korrelo::Lumeta
