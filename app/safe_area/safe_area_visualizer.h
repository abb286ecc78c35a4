#pragma once

#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

// A tint over the safe area, for checking layouts. It stays for the rest of the run.
class SafeAreaVisualizer : public Component {
 public:
  static SafeAreaVisualizer& CreateVisualizer();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override { ApplySafeArea(); }

 private:
  void ApplySafeArea();

  Ref<Image> _safeAreaImage;
};

}  // namespace Korrelo::Lumeta
