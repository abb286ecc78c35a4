#pragma once

#include "engine/scene/component.h"
#include "menu/theme/thematic_event_settings.h"
#include "menu/theme/thematic_mode.h"

namespace Korrelo::Lumeta {

// A new season starts without a choice, and one that is over is switched off.
class ThemeChecker : public Component {
 public:
  // May be empty.
  std::shared_ptr<const ThematicEventSettings> _settings;

 protected:
  void OnStart() override {
    if (!_settings || !_settings->IsPopUpHasBeenShownAtLeastOnce()) ThematicMode::DeleteChoice();
    if (_settings && _settings->IsOverByTime()) ThematicMode::DisableThematicMode();
  }
};

}  // namespace Korrelo::Lumeta
