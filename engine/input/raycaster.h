#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace Korrelo {

// Tells the event system what lies under a point of the screen, while it is enabled. A subclass
// that overrides OnEnable or OnDisable calls these too.
class Raycaster : public Component {
 public:
  // What every enabled raycaster finds, topmost first. While a modal layer is up, only what lies
  // within it, and else the layer itself.
  static std::vector<Hit> CastAll(Vec2 screenPoint);

 protected:
  // Appends what it finds. Of hits with the same `order`, the first appended is on top.
  // `raycaster` and `worldPosition` are filled in by the caller.
  virtual void Cast(Vec2 screenPoint, std::vector<Hit>& hits) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

// Put on a camera, it makes the colliders that the camera sees touchable. A collider is as high in
// the picture as what its object draws.
class ColliderRaycaster : public Raycaster {
 protected:
  void Cast(Vec2 screenPoint, std::vector<Hit>& hits) override;
};

}  // namespace Korrelo
