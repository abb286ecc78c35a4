#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "platform/device/sound_device.h"

namespace Korrelo {

// One playing of a clip, from when it is made until it ends or is destroyed. Both the audio
// sources and the sound manager play through it, so it knows all that is heard.
class ClipPlayback {
 public:
  ClipPlayback(AudioClip clip, const VoiceSettings& settings);
  ClipPlayback(const ClipPlayback&) = delete;
  ~ClipPlayback();

  // Oldest first.
  static const std::vector<const ClipPlayback*>& All();
  // The latest clips that were started since the last call.
  static std::deque<AudioClip> TakeStarted();

  AudioClip Clip() const { return _clip; }
  bool HasEnded() const { return !_voice || _voice->HasEnded(); }
  bool IsPlaying() const { return !_paused && !HasEnded(); }
  float Position() const { return _voice ? _voice->Position() : 0; }

  void SetPaused(bool paused);
  void SetVolume(float volume);
  void SetPlace(const VoicePlace& place);

 private:
  AudioClip _clip;
  std::unique_ptr<Voice> _voice;
  bool _paused = false;
};

}  // namespace Korrelo
