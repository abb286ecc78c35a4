#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// The lift shaft down which the items come, with the points where they wait. It stands at the right
// edge of whatever the camera shows, and once nothing is left to come down it, it slides away past
// that edge, so that the house is seen whole at the end.
class Shaft : public Component {
 public:
  // From the right edge of the view to the middle of the shaft.
  float _inset = 1.29f;
  // A child of its object, reaching past the edge.
  Ref<SpriteRenderer> _picture;

 protected:
  void OnUpdate() override;

 private:
  static bool IsEmptiedForGood();
  // Where its picture's left edge is on that edge of the view.
  float PastThe(float edge) const;
  // An item in the child's hand stays there.
  void PlaceAt(float x);

  float _placedForEdge = 0;
  bool _isLeaving = false;
};

}  // namespace Korrelo::Lumeta
