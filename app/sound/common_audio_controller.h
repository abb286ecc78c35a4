#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Plays clips on the sound channel. The component is needed only for the delayed ones.
class CommonAudioController : public Component {
 public:
  static Ref<CommonAudioController> Instance;

  static void PlaySound(AudioClip clip);
  // After `delay` seconds of scaled time, unless the scene is left before.
  static void PlaySound(AudioClip clip, float delay);

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
