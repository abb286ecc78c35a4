#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/geometry.h"

namespace Korrelo {

// Where a sound comes from. It is at full volume within minDistance, halves with each doubling of
// the distance, and grows no fainter beyond maxDistance.
struct VoicePlace {
  Vec2 fromListener;
  float minDistance = 1;
  float maxDistance = 500;
};

struct VoiceSettings {
  bool loop = false;
  // When every voice is taken, the oldest of those with the highest number gives way.
  int priority = 128;
  float volume = 1;
  float pitch = 1;
  // Without a place the sound is heard as it was recorded. It cannot gain or lose one later.
  std::optional<VoicePlace> place;
};

// One playing of a sound file. Destroying it stops the sound; it also ends with its device.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPlace(const VoicePlace& place) = 0;
  virtual void SetPaused(bool paused) = 0;
  // False while it is paused.
  virtual bool HasEnded() const = 0;
  // Seconds from the start of the file.
  virtual float Position() const = 0;
};

// The loudspeaker, and the mixer before it. However many voices play, the mix does not clip.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  // In seconds; nothing when the file is missing or is not a sound.
  virtual std::optional<float> LengthOf(const std::string& file) = 0;
  // Null when the file cannot be read or no voice can be had.
  virtual std::unique_ptr<Voice> Play(const std::string& file, const VoiceSettings& settings) = 0;

  // Once a frame, with the frame's unscaled time.
  virtual void Advance(float seconds) = 0;
  // While suspended, everything is silent and stands still.
  virtual void SetSuspended(bool suspended) = 0;
  // The loudest sample mixed since the last call, 0 to 1. Always 0 when a sound card mixes.
  virtual float TakePeak() = 0;
};

}  // namespace Korrelo
