#pragma once

#include <vector>

#include "app/sound/audio_interfaces.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Stands in for the menu in the scene "AudioTest".
class TestAudio : public Component {
 public:
  void PlayMenuMusic();
  void LoadGameScene();
};

// Stands in for a game in the scene "GameTest".
class TestGameAudio : public Component {
 public:
  std::vector<AudioClip> sounds;

  void PlayGameMusic();
  void PlayMenuMusic();
  void PlayRandomSound();

 protected:
  void OnStart() override;

 private:
  ::Audio::IAudioPlayer* audioPlayer = nullptr;
};

}  // namespace Korrelo::Lumeta
