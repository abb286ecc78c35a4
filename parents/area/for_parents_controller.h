#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Runs the area for adults.
class ForParentsController : public Component {
 public:
  inline static Event<> OnForParentsOpen;
  inline static Event<> OnForParentsClose;
};

}  // namespace Korrelo::Lumeta
