#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Audio {
class IAudioController;
class IMusicPlayer;
}  // namespace Audio

namespace Korrelo::Lumeta {

// Switches between the menu's melody and the games'. The menu's is only paused during a game, and
// goes on from there. Nothing is heard until a component has started; the state then outlives it.
class BackgroundMusic : public Component {
 public:
  // Tells the music switch after each MuteBackgroundMusic.
  static Event<bool> SoundEndableSwitched;

  static void PlayMainMenuBackgroundMusic(std::string_view path);
  static void PlayMainMenuBackgroundMusic(AudioClip clip);
  // A game melody that still plays is not replaced. No clip means the last one given.
  static void PlayGameBackgroundMusic(std::string_view path);
  static void PlayGameBackgroundMusic(AudioClip clip);
  static void PauseAllBackgroundMusics();

  static bool IsBackgroundMusicMuted();
  static void MuteBackgroundMusic(bool mute);
  static void SetVolume(float volume);
  static void SoundVolume(float volume);

 protected:
  void OnStart() override;

 private:
  static constexpr int kNone = -1111;

  static inline ::Audio::IMusicPlayer* iMusicPlayer = nullptr;
  static inline ::Audio::IAudioController* iAudioController = nullptr;
  static inline int menuBgMusicID = kNone;
  static inline int gameBgMusicID = kNone;
  static inline AudioClip menuMelody;
  static inline AudioClip gameMelody;
  static Ref<BackgroundMusic> _instance;
};

}  // namespace Korrelo::Lumeta
