#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Starts the nearest prop under each press. It works beside the event system, so a press that
// picks an item up can also set off the prop behind it.
class NeutralRaycaster : public Component {
 public:
  inline static Ref<NeutralRaycaster> Instance;

  float raycastRadius = 0.15f;

  // For the rest of the scene. Does nothing in a scene without a raycaster.
  static void Disable();

 protected:
  void OnCreate() override { Instance = this; }
  void OnUpdate() override;

 private:
  bool _isEnabled = true;
};

}  // namespace Korrelo::Lumeta
