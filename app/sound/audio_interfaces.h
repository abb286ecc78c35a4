#pragma once

#include "engine/audio/audio_clip.h"
#include "platform/base/geometry.h"

// The three faces of the sound controller. An audio code names one playing sound; a code that is
// not known, or no longer, is ignored. Volumes run from 0 to 1.
namespace Audio {

class IAudioController {
 public:
  virtual ~IAudioController() = default;

  virtual void SetSoundEnabled(bool enabled) = 0;
  virtual void SetMusicEnabled(bool enabled) = 0;
  virtual void SetSoundVolume(float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsSoundEnabled() const = 0;
  virtual bool IsMusicEnabled() const = 0;
  virtual float SoundVolume() const = 0;
  virtual float MusicVolume() const = 0;
  virtual void Dispose() = 0;
};

class IAudioPlayer {
 public:
  virtual ~IAudioPlayer() = default;

  virtual int PlayAudioClip2D(Korrelo::AudioClip clip, float volumeProportion, bool looped) = 0;
  virtual int PlayAudioClip3D(Korrelo::AudioClip clip, Korrelo::Vec2 position,
                              float maxSoundDistance, float volumeProportion, bool looped) = 0;
  virtual void StopPlayingClip(int audioCode) = 0;
  virtual bool IsAudioClipCodePlaying(int audioCode) const = 0;
  virtual void SetAudioListenerToPosition(Korrelo::Vec2 position) = 0;
  virtual void SetSourcePositionTo(int audioCode, Korrelo::Vec2 position) = 0;
};

class IMusicPlayer {
 public:
  virtual ~IMusicPlayer() = default;

  // Music always loops.
  virtual int PlayMusicClip(Korrelo::AudioClip clip, float volumeProportion) = 0;
  virtual void StopPlayingMusicClip(int audioCode) = 0;
  virtual void PausePlayingClip(int audioCode) = 0;
  virtual void ResumeClipIfInPause(int audioCode) = 0;
  virtual bool IsMusicClipCodePlaying(int audioCode) const = 0;
};

}  // namespace Audio
