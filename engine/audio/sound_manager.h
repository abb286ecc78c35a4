#pragma once

#include "engine/audio/audio_clip.h"

namespace Korrelo {
class Owner;
}

// Plays clips without a scene object, on three channels that each have a global volume. Clips
// overlap, on the music channel too, and are heard to their end even when the scene changes.
// Each Play gives the sound's id, or kNoSound when it is given no clip.
namespace Korrelo::SoundManager {

inline constexpr int kNoSound = -1;

int PlaySound(AudioClip clip, float volume = 1);
int PlayInterfaceSound(AudioClip clip, float volume = 1);
int PlayMusic(AudioClip clip, float volume = 1);
// On the sound channel, until it is stopped or its owner goes.
int PlayLoopingSound(Owner& owner, AudioClip clip, float volume = 1);

bool IsPlaying(int id);
// An id that has ended, or kNoSound, is ignored.
void Stop(int id);

// From 0 to 1. They apply to what already plays too, and are not stored.
float GlobalSoundVolume();
float GlobalInterfaceVolume();
float GlobalMusicVolume();
void SetGlobalSoundVolume(float volume);
void SetGlobalInterfaceVolume(float volume);
void SetGlobalMusicVolume(float volume);

// Mixer::Step calls this.
void ForgetEndedSounds();

}  // namespace Korrelo::SoundManager
