#pragma once

#include <string>

#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta::Game05 {

// A finished picture come to life. It starts when its object is activated, and hides the next
// picture's empty places until the curtain has closed over it.
class Performance : public Component {
 public:
  // Its rig has the animation "show".
  Ref<Skeleton> picture;
  std::string sound;
  // With "close" and "open". Without one, the show goes on for good.
  Ref<Skeleton> curtain;

 protected:
  void OnStart() override { Run(Perform()); }

 private:
  Routine Perform();
};

}  // namespace Korrelo::Lumeta::Game05
