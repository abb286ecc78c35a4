/*
 * Refuses a null clip with a logged error and hands the others to SoundManager. A delayed clip
 * runs as a routine on the component in Instance, and is dropped when there is none.
 */
#include "app/sound/common_audio_controller.h"

#include "engine/audio/sound_manager.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

bool IsGiven(AudioClip clip) {
  if (!clip) Log::Error("[CommonAudioController] Audio clip is null");
  return static_cast<bool>(clip);
}

Routine PlayAfter(AudioClip clip, float delay) {
  co_await Seconds(delay);
  SoundManager::PlaySound(clip);
}

}  // namespace

Ref<CommonAudioController> CommonAudioController::Instance;

void CommonAudioController::PlaySound(AudioClip clip) {
  if (IsGiven(clip)) SoundManager::PlaySound(clip);
}

void CommonAudioController::PlaySound(AudioClip clip, float delay) {
  if (IsGiven(clip) && Instance) Instance->Run(PlayAfter(clip, delay));
}

// The component created last takes over the delayed clips.
void CommonAudioController::OnCreate() { Instance = this; }

}  // namespace Korrelo::Lumeta
