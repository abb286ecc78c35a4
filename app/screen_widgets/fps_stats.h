#pragma once

#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// A frame-rate label that stays for the rest of the run.
class FpsStats : public Component {
 public:
  Ref<Text> fpsText;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // The frame time, smoothed.
  float deltaTime = 0;
};

}  // namespace Korrelo::Lumeta
