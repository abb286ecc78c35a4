#pragma once

#include "app/ui_kit/state_button.h"
#include "app/variables/game_event.h"
#include "parents/pages/page_setup.h"

namespace Korrelo::Lumeta {

// The settings page. It reads the stored values once; after that its switches are the state.
class SettingsController : public PageSetup {
 public:
  // With whether it is now on.
  inline static Event<bool> OnMusicTogglePressed;
  inline static Event<bool> OnSFXTogglePressed;

  // A switch is off while it is pressed. It has a Switcher beside it, and its parent is its row.
  Ref<SceneObject> _musicLabel;
  Ref<StateButton> _musicSwitcher;
  Ref<SceneObject> _sfxLabel;
  Ref<StateButton> _sfxSwitcher;
  Ref<SceneObject> _orientationLabel;
  Ref<SceneObject> _orientationButtons;
  Ref<SceneObject> _thematicModeLabel;  // Its first child is its text.
  Ref<StateButton> _thematicModeToggle;

  void SetUpPage(std::shared_ptr<ForParentsSettings> settings) override;

  // Each after its switch has flipped.
  void OnMusicSwitchPressed();
  void OnSFXSwitchPressed();
  void OnThematicTogglePressed();
  // The system's notification settings for this app.
  void OpenSettings();
};

// Two buttons, of which one is pressed.
class OrientationToggleBehaviour : public Component {
 public:
  Ref<StateButton> _buttonVertical;
  Ref<StateButton> _buttonHorizontal;
  std::shared_ptr<GameEvent> _orientationEvent;

  void Toggle(StateButton& button);
  // Presses it without raising the event. False when it was pressed already.
  bool Select(StateButton& button);

 protected:
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
