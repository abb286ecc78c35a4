/*
 * Brings the back button and the back key together in OnBackButtonClicked and leaves for the menu.
 * OpenMainMenu reports the exit first; LoadMainMenu can also be called directly, and both heed
 * isOpeningMainMenu.
 */
#include "gameplay/ending/game_gui_manager.h"

#include "app/back_key/escape_button_click_handler.h"
#include "app/seams/game_reports.h"
#include "app/seams/parental_gate_state.h"
#include "app/sound/sfx_controller.h"
#include "app/transition/scene_transition.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void GameGUIManager::OnCreate() {
  Instance = this;
  _returnBackButton->onClick.Subscribe(*this, [this] { OnBackButtonClicked(); });
  EscapeButtonClickHandler::Subscribe(*this, [this] { OnBackButtonClicked(); });
}

void GameGUIManager::OnBackButtonClicked() {
  if (TheParentalGateState().IsPopupShown()) {
    SFXController::PlaySFX("return");
  } else {
    OpenMainMenu();
  }
}

void GameGUIManager::OpenMainMenu() {
  // The block is tested here as well as set on the button, since the back key does not pass
  // through the button.
  if (isBackButtonBlocked || isOpeningMainMenu) return;
  SFXController::PlaySFX("return");
  TheGameReports().SendGameExit();
  LoadMainMenu();
}

void GameGUIManager::LoadMainMenu() {
  // The exchange sets the flag and returns its old value, so the first call goes on and later ones
  // stop. Without an Instance this guard does not apply.
  if (Instance && std::exchange(Instance->isOpeningMainMenu, true)) return;
  SceneTransition::_instance().LoadSceneWithTransition("MainMenu", /*transparent=*/false, 1,
                                                       kBlack);
}

void GameGUIManager::BlockBackButton(bool block) {
  isBackButtonBlocked = block;
  _returnBackButton->SetEnabled(!block);
}

void EscapeFunction::OnStart() {
  EscapeButtonClickHandler::Subscribe(*this, [this] { Back(); });
}

void EscapeFunction::Back() {
  Log::Info("BACK Button");
  gameGUIManager->OnBackButtonClicked();
}

}  // namespace Korrelo::Lumeta
