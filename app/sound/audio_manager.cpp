/*
 * Creates the shared controller once; later components keep it, with its sounds and codes.
 */
#include "app/sound/audio_manager.h"

namespace Korrelo::Lumeta {

std::unique_ptr<::Audio::AudioController> AudioManager::audioController;

void AudioManager::OnCreate() {
  if (!audioController) audioController = std::make_unique<::Audio::AudioController>();
}

}  // namespace Korrelo::Lumeta
