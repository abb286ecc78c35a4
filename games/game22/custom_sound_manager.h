/*
 * Plays the picnic's clips through the common audio controller; PlaySound is static and also takes
 * clips kept elsewhere, such as an animal's own tap sound.
 */
#pragma once

#include "app/sound/common_audio_controller.h"

namespace Korrelo::Lumeta {

// The sounds of the picnic.
class CustomSoundManager : public Component {
 public:
  AudioClip _appear;
  AudioClip _eat;
  AudioClip _disAppear;
  AudioClip _tap;

  static void PlaySound(AudioClip clip) { CommonAudioController::PlaySound(clip); }
  void PlayTap() const { PlaySound(_tap); }
  void PlayAppearSound() const { PlaySound(_appear); }
  void PlayEatSound() const { PlaySound(_eat); }
  void PlayDisAppearSound() const { PlaySound(_disAppear); }
};

}  // namespace Korrelo::Lumeta
