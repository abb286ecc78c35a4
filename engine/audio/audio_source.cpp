/*
 * Keeps a playback for each clip that a source has started, with _main pointing to the one from
 * Play. Start makes them all, and OnLateUpdate brings their volume and place up to date. Stop,
 * which disabling also calls, destroys them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/clip_playback.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/roster.h"

namespace Korrelo {

Vec2 SoundListener::EarPosition() {
  const auto& listeners = Roster<SoundListener>::All();
  return listeners.empty() ? Vec2(0) : listeners.back()->Object().Position();
}

void SoundListener::OnEnable() { Roster<SoundListener>::Add(*this); }
void SoundListener::OnDisable() { Roster<SoundListener>::Remove(*this); }

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  // Only the main playback is replaced; overlapping ones play on. If Start then refuses, _main
  // becomes null.
  std::erase_if(_playbacks, [this](const auto& playback) { return playback.get() == _main; });
  _main = Start(clip, loop);
}

void AudioSource::PlayOverlapping(AudioClip other) { Start(other, /*looping=*/false); }

void AudioSource::Stop() {
  _playbacks.clear();
  _main = nullptr;
}

bool AudioSource::IsPlaying() const {
  return std::any_of(_playbacks.begin(), _playbacks.end(),
                     [](const auto& playback) { return playback->IsPlaying(); });
}

float AudioSource::PlayedSeconds() const { return _main ? _main->Position() : 0; }

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

float AudioSource::HeardVolume() const {
  // A volume of 0.5 under a global 0.5 is heard at 0.25, but music stays at 0.5.
  return isMusic ? _volume : _volume * SoundManager::GlobalSoundVolume();
}

void AudioSource::ApplyVolume() {
  // The exchange stores the new volume and gives back the old one, so the playbacks are touched
  // only on a change.
  if (std::exchange(_appliedVolume, HeardVolume()) == HeardVolume()) return;
  for (const auto& playback : _playbacks) playback->SetVolume(_appliedVolume);
}

void AudioSource::OnLateUpdate() {
  // Done here as well as in SetVolume, since the global volume can change without this source
  // being told.
  ApplyVolume();
  if (!isPlaced) return;
  for (const auto& playback : _playbacks) playback->SetPlace(Place());
}

ClipPlayback* AudioSource::Start(AudioClip started, bool looping) {
  if (!started || !IsEnabled() || !Object().IsActiveInTree()) return nullptr;
  std::erase_if(_playbacks, [this](const auto& playback) {
    // The main one stays even when it has ended, because PlayedSeconds still reads through _main.
    return playback.get() != _main && playback->HasEnded();
  });
  // Before the settings, so that the new voice starts at the present volume.
  ApplyVolume();
  VoiceSettings settings{looping, priority, _appliedVolume, pitch};
  if (isPlaced) settings.place = Place();
  return _playbacks.emplace_back(std::make_unique<ClipPlayback>(started, settings)).get();
}

void AudioSource::SetPaused(bool paused) {
  // Reaches only the playbacks there are now; Start does not look at whether others are paused.
  for (const auto& playback : _playbacks) playback->SetPaused(paused);
}

VoicePlace AudioSource::Place() const {
  // The place is relative to the ear: an object at (5, 2) with the ear at (3, 2) gives (2, 0).
  return {Object().Position() - SoundListener::EarPosition(), minDistance, maxDistance};
}

}  // namespace Korrelo
