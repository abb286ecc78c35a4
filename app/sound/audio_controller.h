/*
 * Declares the sound controller and the record it keeps for each sound. One class implements the
 * three interfaces over a single map, so music and other sounds share their codes and most of
 * their handling. The music methods largely forward to the general ones, and a flag in the record
 * decides which pair of settings governs the volume.
 */
#pragma once

#include <map>

#include "app/sound/audio_interfaces.h"
#include "app/sound/savable_value.h"

namespace Korrelo {
class AudioSource;
class SceneObject;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

class AudioPresenter;

struct AudioSourceData {
  // Can become null while the record remains, if the source's object is destroyed elsewhere, so it
  // is checked before use.
  Ref<AudioSource> Source;
  int AudioCode = 0;
  bool IsMusic = false;
  bool Is3Dsound = false;
  // The last position accepted, against which SetSourcePositionTo measures the next move.
  Vec2 SourceRequestedPos{1, 1};
  // The volume asked for, before the settings are applied. It is kept apart so that the real
  // volume can be worked out again whenever a setting changes.
  float RequestedVolume = 1;
  // Tells a paused sound from one that has ended, as neither is playing.
  bool OnPause = false;
  Ref<SceneObject> CachedTransform;  // A placed sound's own object.
};

}  // namespace Korrelo::Lumeta

namespace Audio {

// Plays the melodies and a few sounds on sources of its own, under four stored settings. These
// and the sound manager's volumes do not affect each other.
class AudioController final : public IAudioController, public IAudioPlayer, public IMusicPlayer {
 public:
  // Looks for the presenter and the main camera straight away, so a scene should be active by
  // then.
  AudioController();

  void SetSoundEnabled(bool enabled) override;
  void SetMusicEnabled(bool enabled) override;
  void SetSoundVolume(float volume) override;
  void SetMusicVolume(float volume) override;
  bool IsSoundEnabled() const override { return soundEnabled.Value(); }
  bool IsMusicEnabled() const override { return musicEnabled.Value(); }
  float SoundVolume() const override { return soundVolume.Value(); }
  float MusicVolume() const override { return musicVolume.Value(); }
  void Dispose() override;

  int PlayAudioClip2D(Korrelo::AudioClip clip, float volumeProportion, bool looped) override;
  int PlayAudioClip3D(Korrelo::AudioClip clip, Korrelo::Vec2 position, float maxSoundDistance,
                      float volumeProportion, bool looped) override;
  void StopPlayingClip(int audioCode) override;
  bool IsAudioClipCodePlaying(int audioCode) const override;
  void SetAudioListenerToPosition(Korrelo::Vec2 position) override;
  void SetSourcePositionTo(int audioCode, Korrelo::Vec2 position) override;

  int PlayMusicClip(Korrelo::AudioClip clip, float volumeProportion) override;
  void StopPlayingMusicClip(int audioCode) override { StopPlayingClip(audioCode); }
  void PausePlayingClip(int audioCode) override { SetPaused(audioCode, true); }
  void ResumeClipIfInPause(int audioCode) override { SetPaused(audioCode, false); }
  bool IsMusicClipCodePlaying(int code) const override { return IsAudioClipCodePlaying(code); }

 private:
  using AudioSourceData = Korrelo::Lumeta::AudioSourceData;
  template <class T>
  using SavableValue = Korrelo::Lumeta::SavableValue<T>;

  void Initialization();
  // The presenter's, which is made anew if it has gone.
  Korrelo::SceneObject& Home();
  Korrelo::AudioSource& AddFlatSource();
  // Expects a record whose Source is set, and returns the code under which it is stored.
  int Start(AudioSourceData data, Korrelo::AudioClip clip, bool looped);
  void ScanForEndedSources();
  void SetPaused(int audioCode, bool paused);
  float VolumeOf(const AudioSourceData& data) const;
  void ApplyVolumes();

  // The strings are the keys of the stored values, so renaming one cuts it off from what was saved
  // before.
  SavableValue<bool> soundEnabled{"SoundManager.Audio.AudioController.soundEnabled", true};
  SavableValue<bool> musicEnabled{"SoundManager.Audio.AudioController.musicEnabled", true};
  SavableValue<float> soundVolume{"SoundManager.Audio.AudioController.soundVolume", 1};
  SavableValue<float> musicVolume{"SoundManager.Audio.AudioController.musicVolume", 1};
  // Keyed by audio code. An entry may outlast its sound until the next Start.
  std::map<int, AudioSourceData> sourceMedia;
  // Null after Dispose or once its object is gone; reach it through Home when a source must be
  // added.
  Korrelo::Ref<Korrelo::Lumeta::AudioPresenter> presenter;
  // The last code given out. It is raised before use, so the first code is 1.
  int audioCodeIndex = 0;
};

}  // namespace Audio
