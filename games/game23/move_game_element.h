#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Korrelo::Lumeta {

// Carries its children off the side of the screen.
class MoveGameElement : public Component {
 public:
  AudioClip _moveOutSound;
  // In the world.
  float _xValueToMoveOutOfScreen = 0;
  Ease _moveEaseOut = Ease::InOutSine;

  void MoveOut();

 private:
  static constexpr float s_defaultDuration = 0.75f;
};

}  // namespace Korrelo::Lumeta
