/*
 * Plays clips on audio sources that live on the presenter's object or on its children, and records
 * each under a number until it is stopped or found to have ended. The play methods differ only in
 * how they prepare a source; all of them finish in Start, which clears out ended sounds, sets the
 * volume, plays the clip and records it. Later calls find the sound by its code. A change to a
 * setting is applied at once to the sounds already recorded.
 */
#include "app/sound/audio_controller.h"

#include <algorithm>

#include "app/sound/audio_presenter.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "platform/base/log.h"

namespace Audio {

using namespace Korrelo;
using Lumeta::AudioPresenter;

namespace {

constexpr float kFlatMinDistance = 0.06f;
constexpr float kPlacedMinDistance = 0.4f;
constexpr float kPitchSpread = 0.1f;
constexpr float kLeastSquaredMove = 9.9999994e-11f;

float Clamp01(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

// A placed sound has an object to itself, which goes as a whole. A flat one shares the presenter's
// object with other sources, so only its own component may be removed.
void DestroySource(const Lumeta::AudioSourceData& data) {
  if (!data.Source) return;
  data.Source->Stop();
  data.Is3Dsound ? data.CachedTransform->Destroy() : data.Source->RemoveFromObject();
}

}  // namespace

AudioController::AudioController() { Initialization(); }

void AudioController::SetSoundEnabled(bool enabled) {
  if (enabled == IsSoundEnabled()) return;
  soundEnabled.Set(enabled);
  ApplyVolumes();
}

void AudioController::SetMusicEnabled(bool enabled) {
  if (enabled == IsMusicEnabled()) return;
  musicEnabled.Set(enabled);
  ApplyVolumes();
}

void AudioController::SetSoundVolume(float volume) {
  // Clamped before it is stored, so 1.5 is kept as 1.
  soundVolume.Set(Clamp01(volume));
  ApplyVolumes();
}

void AudioController::SetMusicVolume(float volume) {
  musicVolume.Set(Clamp01(volume));
  ApplyVolumes();
}

void AudioController::Dispose() {
  // The records go without stopping each source, since the object that carries the sources is
  // destroyed next. The code counter is not reset, so codes from before do not come to name new
  // sounds. The next sound played makes a new presenter through Home.
  sourceMedia.clear();
  if (presenter) presenter->Object().Destroy();
  presenter = nullptr;
}

int AudioController::PlayAudioClip2D(AudioClip clip, float volumeProportion, bool looped) {
  return Start({.Source = AddFlatSource(), .RequestedVolume = volumeProportion}, clip, looped);
}

int AudioController::PlayMusicClip(AudioClip clip, float volumeProportion) {
  AudioSource& source = AddFlatSource();
  source.priority = 0;
  source.isMusic = true;
  Log::Info("musicVolume.Value: {}", MusicVolume());
  return Start({.Source = source, .IsMusic = true, .RequestedVolume = volumeProportion}, clip,
               /*looped=*/true);
}

int AudioController::PlayAudioClip3D(AudioClip clip, Vec2 position, float maxSoundDistance,
                                     float volumeProportion, bool looped) {
  // A child object of its own lets this sound be moved without moving the others.
  SceneObject& object = Home().AddChild("Audio 3D source");
  object.SetPosition(position);
  auto& source = object.Add<AudioSource>();
  source.isPlaced = true;
  // A random pitch between 0.9 and 1.1, so repeats of one clip vary a little.
  source.pitch = 1 + Random::Range(-kPitchSpread, kPitchSpread);
  source.minDistance = kPlacedMinDistance;
  source.maxDistance = maxSoundDistance;
  return Start({.Source = source,
                .Is3Dsound = true,
                .SourceRequestedPos = position,
                .RequestedVolume = volumeProportion,
                .CachedTransform = object},
               clip, looped);
}

void AudioController::StopPlayingClip(int audioCode) {
  // Taking the entry out of the map makes the code unknown from here on. An unknown code gives an
  // empty handle, and nothing happens.
  if (const auto entry = sourceMedia.extract(audioCode)) DestroySource(entry.mapped());
}

bool AudioController::IsAudioClipCodePlaying(int audioCode) const {
  // A lookup with find, because operator[] would add an empty record for an unknown code.
  const auto found = sourceMedia.find(audioCode);
  return found != sourceMedia.end() && found->second.Source && found->second.Source->IsPlaying();
}

void AudioController::SetAudioListenerToPosition(Vec2 position) {
  if (presenter && presenter->AudioListener) {
    presenter->AudioListener->Object().SetPosition(position);
  }
}

void AudioController::SetSourcePositionTo(int audioCode, Vec2 position) {
  const auto found = sourceMedia.find(audioCode);
  if (found == sourceMedia.end()) return;
  AudioSourceData& data = found->second;
  if (!data.Is3Dsound) {
    Log::Error("try control 2d sound as 3d sound");
    return;
  }
  // The limit is on the squared distance, so moves shorter than about 0.00001 units are skipped.
  // It is measured from the last position accepted, so many tiny steps add up until one counts.
  if (SquaredDistance(position, data.SourceRequestedPos) < kLeastSquaredMove) return;
  data.SourceRequestedPos = position;
  if (data.CachedTransform) data.CachedTransform->SetPosition(position);
}

void AudioController::Initialization() {
  // An object with this name is reused if there is one, and GetOrAdd keeps it from getting a
  // second presenter.
  SceneObject* object = FindObject("AUDIO");
  if (!object) {
    Log::Info("AUDIO NOT FOUND");
    object = &Scenes::Active().AddObject("AUDIO");
  }
  presenter = object->GetOrAdd<AudioPresenter>();
  const Camera* camera = Camera::Main();
  // Without a main camera there is no listener, and SetAudioListenerToPosition then does nothing.
  presenter->AudioListener = camera ? &camera->Object().GetOrAdd<SoundListener>() : nullptr;
}

SceneObject& AudioController::Home() {
  if (!presenter) Initialization();
  return presenter->Object();
}

AudioSource& AudioController::AddFlatSource() {
  auto& source = Home().Add<AudioSource>();
  source.minDistance = kFlatMinDistance;
  return source;
}

int AudioController::Start(AudioSourceData data, AudioClip clip, bool looped) {
  // Ended sounds are cleared only here, when another one starts, so until then their records and
  // sources stay.
  ScanForEndedSources();
  data.AudioCode = ++audioCodeIndex;
  data.RequestedVolume = Clamp01(data.RequestedVolume);
  AudioSource& source = *data.Source;
  source.clip = clip;
  source.loop = looped;
  // The volume is set before Play, so a sound started while its kind is switched off is silent
  // from the beginning.
  source.SetVolume(VolumeOf(data));
  source.Play();
  sourceMedia.emplace(audioCodeIndex, std::move(data));
  return audioCodeIndex;
}

void AudioController::ScanForEndedSources() {
  std::erase_if(sourceMedia, [this](const auto& entry) {
    // A paused source does not count as playing, so the flag is what saves it from being removed
    // here. A record whose source has already gone counts as ended and is simply dropped.
    const bool hasEnded = !entry.second.OnPause && !IsAudioClipCodePlaying(entry.first);
    if (hasEnded) DestroySource(entry.second);
    return hasEnded;
  });
}

void AudioController::SetPaused(int audioCode, bool paused) {
  const auto found = sourceMedia.find(audioCode);
  if (found == sourceMedia.end() || !found->second.Source) return;
  // The flag must follow the source's state, since ScanForEndedSources relies on it.
  found->second.OnPause = paused;
  paused ? found->second.Source->Pause() : found->second.Source->Resume();
}

float AudioController::VolumeOf(const AudioSourceData& data) const {
  if (data.IsMusic) return IsMusicEnabled() ? data.RequestedVolume * MusicVolume() : 0;
  return IsSoundEnabled() ? data.RequestedVolume * SoundVolume() : 0;
}

void AudioController::ApplyVolumes() {
  for (const auto& [code, data] : sourceMedia) {
    if (data.Source) data.Source->SetVolume(VolumeOf(data));
  }
}

}  // namespace Audio
