#pragma once

#include "engine/ui/button.h"

namespace Korrelo::Lumeta {

// Leaves a game for the menu, by the back button or the back key.
class GameGUIManager : public Component {
 public:
  inline static Ref<GameGUIManager> Instance;

  Ref<Button> _returnBackButton;

  // However many ask for it, the scene of a game loads the menu once.
  static void LoadMainMenu();

  void OnBackButtonClicked();
  void OpenMainMenu();
  void BlockBackButton(bool block);

 protected:
  void OnCreate() override;

 private:
  bool isOpeningMainMenu = false;
  bool isBackButtonBlocked = false;
};

// Passes the back key on to a manager.
class EscapeFunction : public Component {
 public:
  Ref<GameGUIManager> gameGUIManager;

  void Back();

 protected:
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
