/*
 * Keeps the bath game's sound clips in one component and plays them through the common audio
 * controller. The bears, the slot enablers and the game itself call it at their own moments.
 */
#pragma once

#include "app/sound/common_audio_controller.h"

namespace Korrelo::Lumeta::Game27 {

class AudioController : public Component {
 public:
  AudioClip _tap;
  AudioClip _wrong;
  AudioClip _right;
  AudioClip _fun;
  AudioClip _jump;
  // Played for each hat as it is placed.
  AudioClip _hat;
  // Played once, when the whole duck round is complete.
  AudioClip _duck;
  AudioClip _towel;
  AudioClip _shelfMove;
  // Starts together with the bubbles, after the last sponge.
  AudioClip _shower;

  void PlayTapSound() const { CommonAudioController::PlaySound(_tap); }
  void PlayWrongSound() const { CommonAudioController::PlaySound(_wrong); }
  void PlayRightSound() const { CommonAudioController::PlaySound(_right); }
  void PlayFunSound() const { CommonAudioController::PlaySound(_fun); }
  void PlayJumpSound() const { CommonAudioController::PlaySound(_jump); }
  void PlayHatSound() const { CommonAudioController::PlaySound(_hat); }
  void PlayDuckSound() const { CommonAudioController::PlaySound(_duck); }
  void PlayTowelSound() const { CommonAudioController::PlaySound(_towel); }
  void PlayShelfSound() const { CommonAudioController::PlaySound(_shelfMove); }
  void PlayShowerSound() const { CommonAudioController::PlaySound(_shower); }
};

}  // namespace Korrelo::Lumeta::Game27
