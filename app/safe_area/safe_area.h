#pragma once

#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

// Keeps its rectangle, whose parent covers the screen, on the safe area.
class SafeArea : public UiComponent {
 protected:
  void OnStart() override;

 private:
  void Fit();
};

}  // namespace Korrelo::Lumeta
