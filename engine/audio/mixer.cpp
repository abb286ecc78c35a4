#include "engine/audio/mixer.h"

#include "engine/audio/playback.h"
#include "engine/audio/sound_manager.h"
#include "platform/device/device.h"

namespace Korrelo::Mixer {

void Step(float unscaledSeconds) {
  SoundManager::ForgetEndedSounds();
  TheDevice().sound->Advance(unscaledSeconds);
}

void SetSuspended(bool suspended) { TheDevice().sound->SetSuspended(suspended); }

std::vector<std::string> TakeStarted() {
  std::vector<std::string> names;
  for (const AudioClip clip : Playback::TakeStarted()) names.push_back(clip.Name());
  return names;
}

std::vector<std::string> Playing() {
  std::vector<std::string> names;
  for (const Playback* playback : Playback::All()) {
    if (playback->IsPlaying()) names.push_back(playback->Clip().Name());
  }
  return names;
}

float TakePeak() { return TheDevice().sound->TakePeak(); }

}  // namespace Korrelo::Mixer
