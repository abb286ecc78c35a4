/*
 * Hands the component's clips to CommonAudioController, at once through Play or, for the
 * constructing sound, with a delay passed along.
 */
#include "gameplay/tap_audio/audio_controller.h"

#include "app/sound/common_audio_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta::Game24 {

void AudioController::PlayBubbleAppear() const {
  Log::Info("Playing Appear");
  Play(_bubbleAppearSound);
}

void AudioController::PlayConstructingSound(float delay) const {
  CommonAudioController::PlaySound(_constructingToySound, delay);
}

void AudioController::Play(AudioClip clip) { CommonAudioController::PlaySound(clip); }

}  // namespace Korrelo::Lumeta::Game24
