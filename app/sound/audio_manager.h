#pragma once

#include <memory>

#include "app/sound/audio_controller.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Builds the run's sound controller when it is created. The controller outlives it.
class AudioManager : public Component {
 public:
  static std::unique_ptr<::Audio::AudioController> audioController;

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
