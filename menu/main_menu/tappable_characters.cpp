/*
 * Answers clicks on characters; the subclasses differ only in how they play the sound.
 */
#include "menu/main_menu/tappable_characters.h"

#include "app/sound/audio_controller.h"
#include "app/sound/audio_manager.h"
#include "app/sound/sfx_controller.h"
#include "app/sound/sound_effect.h"

namespace Korrelo::Lumeta {

void TappableCharacter::OnPointerClick(const PointerEvent&) {
  Skeleton& skeleton = Object().Require<Skeleton>();
  const std::string interrupted = skeleton.CurrentName();
  // Clicks during the tap are dropped. Otherwise the tap itself would count as the interrupted
  // animation and be queued in a loop.
  if (interrupted == OnTapAnimationName) return;
  PlayTapSound();
  skeleton.Play(OnTapAnimationName);
  // Without a name there is nothing to return to.
  if (!interrupted.empty()) skeleton.Queue(interrupted, /*loop=*/true);
}

void CharacterScript::PlayTapSound() const {
  SoundEffect::PlaySound(*AudioManager::audioController, TapSound, 1, /*loop=*/false);
}

void FinalCharacter::PlayTapSound() const { SFXController::PlaySFX(tapSound); }

}  // namespace Korrelo::Lumeta
