#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Korrelo {

class ClipPlayback;
struct VoicePlace;

// The ear by which placed sounds are heard. Without one, it is at the origin.
class SoundListener : public Component {
 public:
  static Vec2 EarPosition();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Plays clips for as long as it is enabled and its object is active. The sound manager's global
// sound volume applies to it, so that one switch silences every effect.
class AudioSource : public Component {
 public:
  // Each is read when a clip starts.
  AudioClip clip;
  bool loop = false;
  int priority = 128;  // 0 is the last to give way when too much plays at once.
  float pitch = 1;
  bool isMusic = false;  // Leaves it out of the global sound volume.
  // The sound comes from the object's place: at full volume within minDistance of the listener,
  // half as loud with each doubling of the distance, and no fainter beyond maxDistance.
  bool isPlaced = false;
  float minDistance = 1;
  float maxDistance = 500;

  AudioSource();
  ~AudioSource() override;

  // `clip`, from its start.
  void Play();
  // Once, over whatever else this source plays.
  void PlayOverlapping(AudioClip other);
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  void Stop();

  bool IsPlaying() const;
  // Seconds into `clip`.
  float PlayedSeconds() const;
  float Volume() const { return _volume; }
  void SetVolume(float volume);

 protected:
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  ClipPlayback* Start(AudioClip started, bool looping);
  void SetPaused(bool paused);
  VoicePlace Place() const;
  float HeardVolume() const;
  void ApplyVolume();

  float _volume = 1;
  float _appliedVolume = 1;
  std::vector<std::unique_ptr<ClipPlayback>> _playbacks;
  ClipPlayback* _main = nullptr;  // The one that Play started.
};

}  // namespace Korrelo
