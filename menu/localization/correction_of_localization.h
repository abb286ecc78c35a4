#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Picks the language for the few cultures that the device's language name has got wrong. The
// start-up component makes its own choice afterwards.
class CorrectionOfLocalization : public Component {
 public:
  // The start hook: once a run, before the first scene loads.
  static void ApplyLocalizationCorrectionsBeforeSceneLoad() { ApplyLocalizationCorrections(); }
  static void ApplyLocalizationCorrections();

 protected:
  void OnStart() override { ApplyLocalizationCorrections(); }
};

}  // namespace Korrelo::Lumeta
