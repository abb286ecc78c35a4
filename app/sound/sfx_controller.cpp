/*
 * Looks an effect up in the current game's tables and plays it through SoundManager. Looking up
 * needs the controller that OnCreate puts in Instance; playing a given clip does not.
 */
#include "app/sound/sfx_controller.h"

#include "app/game_number/game_number.h"
#include "app/sound/background_music.h"
#include "engine/audio/sound_manager.h"
#include "engine/scene/resources.h"
#include "platform/base/faults.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

void PlayFound(AudioClip clip, std::string_view asked) {
  // The answer decides, not the clip, so a clip that was found but gave kNoSound is reported too.
  if (SoundManager::PlaySound(clip) != SoundManager::kNoSound) return;
  ReportFaultOnce(fmt::format("Missing sound effect: {}", asked));
  Log::Warning("Audio is not ready. Please restart game from initial scene.");
}

}  // namespace

Ref<SFXController> SFXController::Instance;

void SFXController::PlaySFX(AudioClip clip) { SoundManager::PlaySound(clip); }

void SFXController::PlaySFX(SFXType type) {
  if (!Instance) return;
  PlayFound(Instance->_sfxData.Find(CurrentGameNumber(), type), "one of the typical five");
}

void SFXController::PlaySFX(std::string_view name) {
  if (Instance) PlayFound(Instance->_sfxData.Find(CurrentGameNumber(), name), name);
}

void SFXController::OnCreate() {
  Instance = this;
  // The argument of value_or is evaluated in either case, so the shipped tables are built even
  // when the resource exists.
  _sfxData = Resources<SFXData>::Load("SFXData").value_or(SFXData::Shipped());
  BackgroundMusic::PlayGameBackgroundMusic("sounds/game-melody");
}

}  // namespace Korrelo::Lumeta
