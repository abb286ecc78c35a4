/*
 * Carries out the buttons of the sound test scenes. Melodies go through BackgroundMusic, while
 * random sounds go straight to the audio player that OnStart has looked up.
 */
#include "devtools/sound_test/test_audio.h"

#include "app/sound/audio_manager.h"
#include "app/sound/background_music.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"

namespace Korrelo::Lumeta {

void TestAudio::PlayMenuMusic() {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
}

void TestAudio::LoadGameScene() { Scenes::Load("GameTest"); }

void TestGameAudio::PlayGameMusic() {
  BackgroundMusic::PlayGameBackgroundMusic("sounds/game-melody");
}

void TestGameAudio::PlayMenuMusic() {
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
}

void TestGameAudio::PlayRandomSound() {
  // Without a controller at the start, or without clips, the button does nothing.
  if (!audioPlayer || sounds.empty()) return;
  audioPlayer->PlayAudioClip2D(Random::Pick(sounds), 1, /*looped=*/false);
}

// Borrowed, not owned, and read only once: a controller set later is not noticed.
void TestGameAudio::OnStart() { audioPlayer = AudioManager::audioController.get(); }

}  // namespace Korrelo::Lumeta
