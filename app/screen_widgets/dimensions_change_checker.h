#pragma once

#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

// Tells when its rectangle changes size, at most twice a second.
class DimensionsChangeChecker : public UiComponent {
 public:
  Event<> _onDimensionsChange;

 protected:
  void OnCreate() override;

 private:
  void OnDimensionsChanged();

  double _lastScreenChangeCalculationTime = 0;
};

}  // namespace Korrelo::Lumeta
