#pragma once

#include <string>

#include "app/transition/scene_transition.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// For a button that leads to another scene, through white.
class SceneSwitcher : public Component {
 public:
  void GoToScene(std::string sceneName) {
    Run(SceneTransition::_instance().LoadSceneAsyncWithTransition(std::move(sceneName), 1));
  }
};

}  // namespace Korrelo::Lumeta
