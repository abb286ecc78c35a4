/*
 * Runs the sound side of a frame, and lists started and playing clips from the record that
 * ClipPlayback keeps, which covers every playback whoever holds it.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/clip_playback.h"
#include "engine/audio/sound_manager.h"
#include "platform/device/device.h"
#include "platform/device/window.h"

namespace Korrelo::Mixer {

void Step(float realSeconds) {
  // Comes before the device check, so ended sounds are dropped even where there is no sound
  // device.
  SoundManager::ForgetEndedSounds();
  const Device& device = TheDevice();
  if (!device.sound) return;
  device.sound->SetSuspended(device.window->IsMinimised());
  device.sound->Advance(realSeconds);
}

std::vector<std::string> TakeStarted() {
  std::vector<std::string> names;
  for (const AudioClip clip : ClipPlayback::TakeStarted()) names.push_back(clip.Name());
  return names;
}

std::vector<std::string> Playing() {
  std::vector<std::string> names;
  for (const ClipPlayback* playback : ClipPlayback::All()) {
    if (playback->IsPlaying()) names.push_back(playback->Clip().Name());
  }
  return names;
}

float TakePeak() { return TheDevice().sound->TakePeak(); }

}  // namespace Korrelo::Mixer
