#pragma once

#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta {

// Puts items back in the pool, to be offered again. The spawn points are below its object, and the
// slots are not.
class DraggablePoolRestorer : public Component {
 public:
  Ref<SceneObject> poolParent;

  // All that are on offer, each in a puff named like its sprite.
  void Restore();
  // Without a puff.
  void Restore(Draggable& draggable);
};

}  // namespace Korrelo::Lumeta
