/*
 * Closes a game: reports its completion, opens the panel over a dimming background and sends a
 * character up and away. Control leaves through that flight, whose completion loads the main menu.
 * FinishAfter is StartPopup behind a wait.
 */
#include "gameplay/ending/final_popup.h"

#include "app/seams/game_reports.h"
#include "app/sound/sfx_controller.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "gameplay/ending/game_gui_manager.h"
#include "gameplay/props/neutral_raycaster.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimDuration = 1.25f;
constexpr float kSwayReach = 1.5f;

}  // namespace

Routine FinalPopup::FinishAfter(float delay) {
  co_await Seconds(delay);
  Log::Info("GAME FINISHED");
  StartPopup();
}

void FinalPopup::StartPopup() {
  const GameReports& reports = TheGameReports();
  reports.IncreamentRateScore(1);
  reports.SendGameCompletion();
  NeutralRaycaster::Disable();
  SceneObject& character =
      Instantiate(Random::Pick(characterTemplates), characterSpawnPoint->Position());
  SFXController::PlaySFX("end");

  popupPanel->SetActive(true);
  if (returnBtn) returnBtn->interactable = false;
  popupBG->SetAlpha(0);
  Run(Tween::Fade(*popupBG, kDimAlpha, kDimDuration));
  Fly(character);

  reports.SendAttributionEvent("af_game_completed");
  for (const Template& baloon : baloonTemplates) Instantiate(baloon, baloonsSpawnpoint->Position());
  Opened.Raise();
}

void FinalPopup::Fly(SceneObject& character) {
  character.Require<Skeleton>().Loop("idle");

  // Lasts 2 + 2 * (4 + 4) = 18 seconds after the delay, but the rise below decides when the menu
  // loads, whether or not the sway is done.
  Sequence sway;
  sway.Append(Tween::MoveX(character, -kSwayReach, 2));
  for (int round = 0; round < 2; ++round) {
    sway.Append(Tween::MoveX(character, kSwayReach, 4))
        .Append(Tween::MoveX(character, -kSwayReach, 4));
  }
  Run(sway.Delayed(0.3f).Eased(Ease::InOutSine));

  // The rise ends one unit past the orthographic size. From (0, -5) with a size of 5 the way is
  // 11, which at a speed of 2 takes 5.5 seconds.
  const Vec2 top{0, Ref(Camera::Main())->OrthographicSize() + 1};
  Run(Tween::MoveY(character, top.y, Distance(character.Position(), top) / moveAnimationSpeed)
          .OnComplete(GameGUIManager::LoadMainMenu));
}

}  // namespace Korrelo::Lumeta
