#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Korrelo {

// Switches an object between a few short animations, each started by a trigger of its name. A clip
// that has ended holds its last pose.
class ClipPlayer : public Component {
 public:
  struct Clip {
    std::string name;
    float seconds = 0;
    // Poses the object for a progress from 0 to 1.
    std::function<void(SceneObject& object, float progress)> pose;
  };

  // Leaves the clip that plays for that one. A name that no clip has is a fault.
  void SetTrigger(std::string_view name);

  std::vector<Clip> clips;

 private:
  Routine Play(Clip clip);

  RunHandle _playing;
};

}  // namespace Korrelo
