/*
 * Passes play and stop calls to the given player and keeps the ids it returns in static lists, so
 * all callers share one state. Sounds may overlap, while a new voice or another music first stops
 * the last one.
 */
#include "app/sound/sound_effect.h"

namespace Korrelo::Lumeta {

using ::Audio::IAudioController;
using ::Audio::IAudioPlayer;
using ::Audio::IMusicPlayer;

int SoundEffect::PlaySound(IAudioPlayer& player, AudioClip clip, float volume, bool loop) {
  // emplace_back returns the new element, so the id is remembered and given back in one step.
  return allPlayingSoundIds.emplace_back(player.PlayAudioClip2D(clip, volume, loop));
}

void SoundEffect::StopSound(IAudioPlayer& player, int id) {
  // An id that is not in the list is still passed to the player.
  std::erase(allPlayingSoundIds, id);
  player.StopPlayingClip(id);
}

void SoundEffect::StopAllSounds(IAudioPlayer& player) {
  for (const int id : allPlayingSoundIds) player.StopPlayingClip(id);
}

int SoundEffect::PlayVoice(IAudioPlayer& player, AudioClip clip, float volume, bool loop) {
  // Must come before the next line, which overwrites the id of the old voice.
  if (lastPlayingVoiceId != kNone) StopVoice(player, lastPlayingVoiceId);
  lastPlayingVoiceId = player.PlayAudioClip2D(clip, volume, loop);
  return allPlayingVoiceIds.emplace_back(lastPlayingVoiceId);
}

void SoundEffect::StopVoice(IAudioPlayer& player, int id) {
  std::erase(allPlayingVoiceIds, id);
  player.StopPlayingClip(id);
}

void SoundEffect::StopAllVoice(IAudioPlayer& player) {
  for (const int id : allPlayingVoiceIds) player.StopPlayingClip(id);
}

int SoundEffect::PlayMusic(IMusicPlayer& player, AudioClip clip, float volume) {
  if (lastPlayingMusicId != kNone) {
    // A clip without a name never counts as the same music, so it always starts anew.
    if (!lastPlayingMusicName.empty() && lastPlayingMusicName == clip.Name()) return kNone;
    StopMusic(player, lastPlayingMusicId);
  }
  lastPlayingMusicId = player.PlayMusicClip(clip, volume);
  // Set after StopMusic, which clears the name.
  lastPlayingMusicName = clip.Name();
  return allPlayingMusicIds.emplace_back(lastPlayingMusicId);
}

void SoundEffect::StopMusic(IMusicPlayer& player, int id) {
  // Without this, PlayMusic would take the stopped clip for the current music and refuse to start
  // it again.
  lastPlayingMusicName.clear();
  std::erase(allPlayingMusicIds, id);
  player.StopPlayingMusicClip(id);
}

void SoundEffect::StopAllMusic(IMusicPlayer& player) {
  for (const int id : allPlayingMusicIds) player.StopPlayingMusicClip(id);
}

void SoundEffect::MuteMusic(IAudioController& controller, bool enabled) {
  controller.SetMusicEnabled(enabled);
}

void SoundEffect::MuteSound(IAudioController& controller, bool enabled) {
  controller.SetSoundEnabled(enabled);
}

}  // namespace Korrelo::Lumeta
