#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// F goes on to the next language and D back to the previous; the first press of either selects the
// first. Outside an editor build it destroys its object.
class LocalizationChecker : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SwitchBy(int step);

  std::string _currentLanguage;
  std::vector<std::string> _allLanguageCodes;
  int _currentCodeIndex = 0;
  bool _isFirstCall = true;
};

// Has no behaviour.
class ConsoleChangeLanguage : public Component {};

}  // namespace Korrelo::Lumeta
