/*
 * Pairs each clip with a method that hands it to the shared CommonAudioController. The clips are
 * filled in when the scene is built, and the methods change nothing, so the shelf and its tiles
 * can share one instance.
 */
#pragma once

#include "app/sound/common_audio_controller.h"

namespace Korrelo::Lumeta {

// The sounds of the kitchen.
class CustomAudioController : public Component {
 public:
  AudioClip _clickSound;
  AudioClip _wrongSound;
  AudioClip _rightSound;
  AudioClip _whoopSound;
  AudioClip _liquidSound;
  AudioClip _powderSound;
  AudioClip _cheese;
  AudioClip _shelf;

  void PlayClickSound() const { CommonAudioController::PlaySound(_clickSound); }
  void PlayWrongSound() const { CommonAudioController::PlaySound(_wrongSound); }
  void PlayRightSound() const { CommonAudioController::PlaySound(_rightSound); }
  void PlayWhoopSound() const { CommonAudioController::PlaySound(_whoopSound); }
  void PlayLiquidSound() const { CommonAudioController::PlaySound(_liquidSound); }
  void PlayPowderSound() const { CommonAudioController::PlaySound(_powderSound); }
  void PlayCheeseSound() const { CommonAudioController::PlaySound(_cheese); }
  void MoveShelfSound() const { CommonAudioController::PlaySound(_shelf); }
};

}  // namespace Korrelo::Lumeta
