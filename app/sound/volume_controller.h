#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Lowers the music while the parental gate is shown. Every scene in which the gate can open needs
// one.
class VolumeController : public Component {
 protected:
  void OnLateUpdate() override;
};

}  // namespace Korrelo::Lumeta
