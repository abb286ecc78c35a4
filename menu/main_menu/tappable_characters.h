#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/input/handlers.h"
#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta {

// Answers a click with a sound and one animation of the skeleton on its object, which then goes
// back to what it was playing.
class TappableCharacter : public Component, public ClickHandler {
 public:
  std::string OnTapAnimationName;

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void PlayTapSound() const = 0;
};

class CharacterScript : public TappableCharacter {
 public:
  AudioClip TapSound;

 protected:
  void PlayTapSound() const override;
};

// For a scene with an SFXController.
class FinalCharacter : public TappableCharacter {
 public:
  std::string tapSound;

 protected:
  void PlayTapSound() const override;
};

}  // namespace Korrelo::Lumeta
