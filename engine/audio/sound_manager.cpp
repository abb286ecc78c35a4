/*
 * Starts sounds and keeps each as a map entry from its id to its playback. The public Play
 * functions all go through one helper, which sets loop, volume and priority and adds the entry.
 * Stop and ForgetEndedSounds erase entries, which destroys the playback with them.
 */
#include "engine/audio/sound_manager.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/clip_playback.h"
#include "engine/core/owner.h"

namespace Korrelo::SoundManager {
namespace {

enum Channel { kSound, kInterface, kMusic };

struct Sound {
  Channel channel;
  // As asked for, without the global volume, so that SetGlobalVolume can work out the product
  // afresh.
  float volume;
  std::optional<Lifeline> owner;  // A sound loops if it has one.
  std::unique_ptr<ClipPlayback> playback;
};

std::array<float, 3> globalVolumes{1, 1, 1};
std::map<int, Sound> sounds;
int lastId = 0;

int Play(AudioClip clip, Channel channel, float volume, std::optional<Lifeline> owner = {}) {
  if (!clip) return kNoSound;
  // The channel is also the index into globalVolumes: a volume of 0.5 on a channel at 0.4 starts
  // at 0.2.
  VoiceSettings settings{.loop = owner.has_value(), .volume = volume * globalVolumes[channel]};
  // A burst of short effects must not push these out.
  if (settings.loop || channel == kMusic) settings.priority /= 2;
  // Ids count up from 1, so kNoSound matches no entry.
  sounds.emplace(++lastId, Sound{channel, volume, std::move(owner),
                                 std::make_unique<ClipPlayback>(clip, settings)});
  return lastId;
}

void SetGlobalVolume(Channel channel, float volume) {
  globalVolumes[channel] = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& [id, sound] : sounds) {
    // Sounds of the other channels merely get the volume they already have.
    sound.playback->SetVolume(sound.volume * globalVolumes[sound.channel]);
  }
}

}  // namespace

int PlaySound(AudioClip clip, float volume) { return Play(clip, kSound, volume); }
int PlayInterfaceSound(AudioClip clip, float volume) { return Play(clip, kInterface, volume); }
int PlayMusic(AudioClip clip, float volume) { return Play(clip, kMusic, volume); }

int PlayLoopingSound(Owner& owner, AudioClip clip, float volume) {
  return Play(clip, kSound, volume, owner.GetLifeline());
}

bool IsPlaying(int id) {
  const auto found = sounds.find(id);
  return found != sounds.end() && found->second.playback->IsPlaying();
}

void Stop(int id) { sounds.erase(id); }

float GlobalSoundVolume() { return globalVolumes[kSound]; }
float GlobalInterfaceVolume() { return globalVolumes[kInterface]; }
float GlobalMusicVolume() { return globalVolumes[kMusic]; }
void SetGlobalSoundVolume(float volume) { SetGlobalVolume(kSound, volume); }
void SetGlobalInterfaceVolume(float volume) { SetGlobalVolume(kInterface, volume); }
void SetGlobalMusicVolume(float volume) { SetGlobalVolume(kMusic, volume); }

void ForgetEndedSounds() {
  std::erase_if(sounds, [](const auto& entry) {
    const Sound& sound = entry.second;
    // A looping sound goes at the first call after its owner's end, not at that very moment.
    return sound.playback->HasEnded() || (sound.owner && !sound.owner->IsAlive());
  });
}

}  // namespace Korrelo::SoundManager
