#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// The debug console's screen: the key C opens and closes a list of its actions, and a tap runs one.
class ConsolePanel : public Component {
 protected:
  void OnUpdate() override;

 private:
  void Open();

  Ref<SceneObject> _panel;  // While it is open.
};

}  // namespace Korrelo::Lumeta
