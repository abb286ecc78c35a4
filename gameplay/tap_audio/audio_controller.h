#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta::Game24 {

// The sounds of a game in which a character wishes for things and the child taps them: the toy
// workshop, and the tap-the-colour components of the colouring game.
class AudioController : public Component {
 public:
  AudioClip _bubbleAppearSound;
  AudioClip _bubbleDisappearSound;
  AudioClip _tapSound;
  AudioClip _constructingToySound;
  AudioClip _objectRightSound;
  AudioClip _objectWrongSound;
  AudioClip _characterRightSound;
  AudioClip _characterWrongSound;
  AudioClip _characterTapSound;
  AudioClip _characterFunSound;
  AudioClip _characterCloudAppear;

  void PlayBubbleAppear() const;
  void PlayBubbleDisappear() const { Play(_bubbleDisappearSound); }
  void PlayTapSound() const { Play(_tapSound); }
  // After `delay` seconds.
  void PlayConstructingSound(float delay) const;
  void PlayRightSound() const { Play(_objectRightSound); }
  void PlayWrongSound() const { Play(_objectWrongSound); }
  void PlayCharacterRightSound() const { Play(_characterRightSound); }
  void PlayCharacterWrongSound() const { Play(_characterWrongSound); }
  void PlayCharacterTapSound() const { Play(_characterTapSound); }
  void PlayCharacterFunSound() const { Play(_characterFunSound); }
  void PlayCloudCharacterSound() const { Play(_characterCloudAppear); }

 private:
  static void Play(AudioClip clip);
};

}  // namespace Korrelo::Lumeta::Game24
