#pragma once

#include "app/sound/audio_manager.h"
#include "app/sound/background_music.h"
#include "engine/audio/mixer.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {

// The sound services are there, as after start-up, and their scene has been left.
class SoundTest : public EngineTest {
 protected:
  void SetUp() override {
    Open([](Scene& scene) {
      scene.AddObject("StartUp").Add<AudioManager>();
      scene.AddObject("Music").Add<BackgroundMusic>();
    });
    Open();
  }

  static Audio::AudioController& Controller() { return *AudioManager::audioController; }

  // Of the next second, once a change of volume has settled.
  float Peak() {
    Step(2);
    Mixer::TakePeak();
    Advance(1s);
    return Mixer::TakePeak();
  }

  const AudioClip _pop{"sounds/pop"};
  const AudioClip _bell{"sounds/bell"};
  const AudioClip _meow{"sounds/meow"};
};

}  // namespace Korrelo::Lumeta
