#pragma once

#include "engine/audio/audio_clip.h"

namespace Korrelo::Lumeta {

// The sounds of the parental gate and of the link buttons.
struct CommonAudioClips {
  AudioClip clickClip{"sounds/click"};
  AudioClip parentalGateNumberClickClip{"sounds/click"};
  AudioClip parentalGateRightClip{"sounds/correct"};
  AudioClip parentalGateWrongClip{"sounds/wrong"};
  AudioClip getClip{"sounds/chime"};
};

}  // namespace Korrelo::Lumeta
