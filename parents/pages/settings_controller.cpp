/*
 * Shows the stored sound, orientation and theme choices on their buttons and acts on each press.
 * SetUpPage flips the switches to match the stored values. Afterwards the sound handlers read the
 * switch, which has flipped before they run, then change the volume, tell the listeners and store
 * the result. Pressed means off for a switch, but of the two orientation buttons the pressed one
 * is the choice.
 */
#include "parents/pages/settings_controller.h"

#include "app/native/my_native_bindings.h"
#include "app/sound/background_music.h"
#include "app/storage/app_preferences.h"
#include "engine/audio/sound_manager.h"
#include "engine/ui/text.h"
#include "menu/theme/thematic_mode.h"

namespace Korrelo::Lumeta {
namespace {

constexpr AppSection kSection = AppSection::Core;

void SetUpRow(SceneObject& label, StateButton& switcher, bool on, bool shown) {
  // Switches are built on, so only an off value needs a flip. Setting up the same page twice would
  // flip it back.
  if (!on) switcher.Object().Require<Switcher>().ChangeState();
  label.SetActive(shown);
  switcher.Object().Parent()->SetActive(shown);
}

// A volume that was never stored counts as 1, so sound starts on.
bool IsAudible(AppStorageKey volume) { return AppPreferences::GetFloat(kSection, volume, 1) != 0; }

}  // namespace

void SettingsController::SetUpPage(std::shared_ptr<ForParentsSettings> settings) {
  PageSetup::SetUpPage(std::move(settings));
  SetUpRow(*_musicLabel, *_musicSwitcher, IsAudible(AppStorageKey::MusicVolume),
           _settings->HasMusicSwitch);
  SetUpRow(*_sfxLabel, *_sfxSwitcher, IsAudible(AppStorageKey::SfxVolume), _settings->HasSFXSwitch);
  _orientationLabel->SetActive(_settings->HasOrientationButtons);
  _orientationButtons->SetActive(_settings->HasOrientationButtons);

  const bool hasEvent = _settings->HasActiveThematicEvent();
  // A choice never made reads as -1 and shows as off.
  SetUpRow(*_thematicModeLabel, *_thematicModeToggle,
           AppPreferences::GetInt(kSection, AppStorageKey::ThematicMode, -1) == 1,
           hasEvent && _settings->HasThematicModeToggle);
  if (hasEvent) {
    _thematicModeLabel->Child(0).Require<Text>().SetText(_settings->GetThematicToggleLabel());
  }
}

void SettingsController::OnMusicSwitchPressed() {
  const bool on = !_musicSwitcher->IsPressedState();
  const float volume = on ? 1 : 0;
  SoundManager::SetGlobalMusicVolume(volume);
  BackgroundMusic::MuteBackgroundMusic(!on);
  OnMusicTogglePressed.Raise(on);
  AppPreferences::SetFloat(kSection, AppStorageKey::MusicVolume, volume);
}

void SettingsController::OnSFXSwitchPressed() {
  const bool on = !_sfxSwitcher->IsPressedState();
  const float volume = on ? 1 : 0;
  SoundManager::SetGlobalSoundVolume(volume);
  SoundManager::SetGlobalInterfaceVolume(volume);
  OnSFXTogglePressed.Raise(on);
  AppPreferences::SetFloat(kSection, AppStorageKey::SfxVolume, volume);
}

void SettingsController::OnThematicTogglePressed() {
  ThematicMode::SaveChoice(!_thematicModeToggle->IsPressedState());
}

void SettingsController::OpenSettings() { MyNativeBindings::OpenNotificationIntent(); }

void OrientationToggleBehaviour::OnStart() {
  // Neither button is built pressed, so one flip leaves exactly one pressed. Any stored value but
  // "horizontal" picks the vertical one.
  const std::string stored =
      AppPreferences::GetString(kSection, AppStorageKey::Orientation, "horizontal");
  (stored == "horizontal" ? _buttonHorizontal : _buttonVertical)->ChangeState();
}

void OrientationToggleBehaviour::Toggle(StateButton& button) {
  if (Select(button)) _orientationEvent->Invoke();
}

bool OrientationToggleBehaviour::Select(StateButton& button) {
  // Flipping both moves the press to the other button. One that is pressed already must leave
  // here, or the flips would release it.
  if (button.IsPressedState()) return false;
  _buttonVertical->ChangeState();
  _buttonHorizontal->ChangeState();
  return true;
}

}  // namespace Korrelo::Lumeta
