/*
 * Keeps one code for the menu's melody and one for the game's, and switches between them through
 * the shared sound controller. Starting the menu's melody stops the game's, while starting the
 * game's only pauses the menu's. All state is static, and the calls have no audible effect until
 * OnStart has fetched the controller.
 */
#include "app/sound/background_music.h"

#include "app/sound/audio_manager.h"

// The controller ignores codes that it does not know, kNone among them.
namespace Korrelo::Lumeta {

Event<bool> BackgroundMusic::SoundEndableSwitched;
Ref<BackgroundMusic> BackgroundMusic::_instance;

void BackgroundMusic::PlayMainMenuBackgroundMusic(std::string_view path) {
  PlayMainMenuBackgroundMusic(AudioClip(path));
}

void BackgroundMusic::PlayMainMenuBackgroundMusic(AudioClip clip) {
  if (!clip || !iMusicPlayer) return;
  iMusicPlayer->StopPlayingMusicClip(gameBgMusicID);
  // The same clip carries on from where it was paused; another clip replaces it and starts from
  // the beginning.
  if (clip == menuMelody) {
    iMusicPlayer->ResumeClipIfInPause(menuBgMusicID);
    return;
  }
  iMusicPlayer->StopPlayingMusicClip(menuBgMusicID);
  menuMelody = clip;
  menuBgMusicID = iMusicPlayer->PlayMusicClip(clip, 1);
}

void BackgroundMusic::PlayGameBackgroundMusic(std::string_view path) {
  PlayGameBackgroundMusic(AudioClip(path));
}

void BackgroundMusic::PlayGameBackgroundMusic(AudioClip clip) {
  // Remembered even when there is no player yet or another game melody is playing, so a later call
  // without a clip can use it.
  if (clip) gameMelody = clip;
  if (!gameMelody || !iMusicPlayer) return;
  iMusicPlayer->PausePlayingClip(menuBgMusicID);
  if (iMusicPlayer->IsMusicClipCodePlaying(gameBgMusicID)) return;
  // A paused one would otherwise be kept for ever.
  iMusicPlayer->StopPlayingMusicClip(gameBgMusicID);
  gameBgMusicID = iMusicPlayer->PlayMusicClip(gameMelody, 1);
}

void BackgroundMusic::PauseAllBackgroundMusics() {
  if (!iMusicPlayer) return;
  iMusicPlayer->PausePlayingClip(menuBgMusicID);
  iMusicPlayer->PausePlayingClip(gameBgMusicID);
}

bool BackgroundMusic::IsBackgroundMusicMuted() {
  // With no controller the music counts as not muted.
  return iAudioController && !iAudioController->IsMusicEnabled();
}

void BackgroundMusic::MuteBackgroundMusic(bool mute) {
  if (!iAudioController) return;
  iAudioController->SetMusicEnabled(!mute);
  SoundEndableSwitched.Raise(iAudioController->IsMusicEnabled());
}

void BackgroundMusic::SetVolume(float volume) {
  if (iAudioController) iAudioController->SetMusicVolume(volume);
}

void BackgroundMusic::SoundVolume(float volume) {
  if (iAudioController) iAudioController->SetSoundVolume(volume);
}

void BackgroundMusic::OnStart() {
  // Borrowed pointers, which AudioManager owns. Its OnCreate must have run first; otherwise they
  // stay null until another component starts.
  if (!iMusicPlayer) iMusicPlayer = AudioManager::audioController.get();
  if (!iAudioController) iAudioController = AudioManager::audioController.get();
  if (!_instance) _instance = this;
}

}  // namespace Korrelo::Lumeta
