#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Korrelo::Lumeta {

// One themed season.
class ThematicEventSettings {
 public:
  // In local time.
  struct SerializableDateTime {
    static int CurrentYear();

    int _year = CurrentYear();
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;

    std::chrono::local_seconds GetDateTime() const;
    // "2026-01-06 18:30:00".
    std::string ToString() const;
  };

  std::string _toggleLabel = "Thematic mode";
  std::string _themeKey = "none";
  std::string _themeAnalyticName = "theme_nameHere";
  bool _isDisableEventByDate = true;
  SerializableDateTime _endDate;

  const std::string& ToggleLabel() const { return _toggleLabel; }
  const std::string& ThemeKey() const { return _themeKey; }
  const std::string& ThemeAnalyticName() const { return _themeAnalyticName; }

  bool IsOverByTime() const;
  std::chrono::local_seconds GetEndDateTime() const { return _endDate.GetDateTime(); }

  // In any run.
  bool IsPopUpHasBeenShownAtLeastOnce() const;
  void SaveAsShownAtLeastOnce() const;

 private:
  std::string ShownKey() const { return "thematic-pop-up-shown-" + _themeKey; }
};

// The season that this release ships with. It has none, which is one that is over.
std::shared_ptr<const ThematicEventSettings> CurrentThematicEvent();

}  // namespace Korrelo::Lumeta
