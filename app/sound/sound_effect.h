#pragma once

#include <string>
#include <vector>

#include "app/sound/audio_interfaces.h"

namespace Korrelo::Lumeta {

// Plays through the sound controller and remembers the audio codes: any number of sounds, one
// voice at a time and one music at a time.
class SoundEffect {
 public:
  static constexpr int kNone = -111;

  static int PlaySound(::Audio::IAudioPlayer& player, AudioClip clip, float volume, bool loop);
  static void StopSound(::Audio::IAudioPlayer& player, int id);
  static void StopAllSounds(::Audio::IAudioPlayer& player);

  static int PlayVoice(::Audio::IAudioPlayer& player, AudioClip clip, float volume, bool loop);
  static void StopVoice(::Audio::IAudioPlayer& player, int id);
  static void StopAllVoice(::Audio::IAudioPlayer& player);

  // Gives kNone, and changes nothing, when a clip of this name is the music already.
  static int PlayMusic(::Audio::IMusicPlayer& player, AudioClip clip, float volume);
  static void StopMusic(::Audio::IMusicPlayer& player, int id);
  static void StopAllMusic(::Audio::IMusicPlayer& player);

  // Despite their names, true switches the channel on.
  static void MuteMusic(::Audio::IAudioController& controller, bool enabled);
  static void MuteSound(::Audio::IAudioController& controller, bool enabled);

 private:
  static inline std::vector<int> allPlayingSoundIds;
  static inline std::vector<int> allPlayingVoiceIds;
  static inline std::vector<int> allPlayingMusicIds;
  static inline int lastPlayingVoiceId = kNone;
  static inline int lastPlayingMusicId = kNone;
  static inline std::string lastPlayingMusicName;
};

}  // namespace Korrelo::Lumeta
