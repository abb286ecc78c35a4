/*
 * Keeps the choice in AppPreferences with a copy in memory. The first read loads the copy, and
 * writes go through Store, which updates both so that they agree.
 */
#include "menu/theme/thematic_mode.h"

#include "app/storage/app_preferences.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void ThematicMode::SaveChoice(bool enabled) { Store(enabled ? s_themeEnabled : s_themeDeclined); }

void ThematicMode::DeleteChoice() {
  Log::Info("ThemeChecker: delete choise");
  if (Store(s_noChoiceSelected)) Log::Info("ThemeChecker: s_cachedChoice = {}", s_cachedChoice);
}

int ThematicMode::GetCachedChoice() {
  if (s_cachedChoice == kNotLoaded) {
    s_cachedChoice =
        AppPreferences::GetInt(AppSection::Core, AppStorageKey::ThematicMode, s_noChoiceSelected);
  }
  return s_cachedChoice;
}

bool ThematicMode::Store(int choice) {
  // Before the first read the cache holds kNotLoaded, which equals none of the choices, so an
  // early write is not skipped.
  if (choice == s_cachedChoice) return false;
  AppPreferences::SetInt(AppSection::Core, AppStorageKey::ThematicMode, choice);
  s_cachedChoice = choice;
  return true;
}

}  // namespace Korrelo::Lumeta
