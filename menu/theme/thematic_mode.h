#pragma once

#include <limits>

namespace Korrelo::Lumeta {

// The parents' stored choice for or against a season's theme.
class ThematicMode {
 public:
  static constexpr int s_noChoiceSelected = -1;
  static constexpr int s_themeDeclined = 0;
  static constexpr int s_themeEnabled = 1;

  static void EnableThematicMode() { SaveChoice(true); }
  static void DisableThematicMode() { SaveChoice(false); }
  static void SaveChoice(bool enabled);
  static void DeleteChoice();

  static bool IsThematicModeEnabled() { return GetCachedChoice() == s_themeEnabled; }
  static bool HasChoice() { return GetCachedChoice() != s_noChoiceSelected; }
  static int GetCachedChoice();

 private:
  static constexpr int kNotLoaded = std::numeric_limits<int>::max();

  // False when that was the choice already.
  static bool Store(int choice);

  inline static int s_cachedChoice = kNotLoaded;
};

}  // namespace Korrelo::Lumeta
