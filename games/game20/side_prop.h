#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// A prop beside the play, for screens that are wider than the play. It stands at its place where
// the screen is wide enough, nearer the middle where it would be cut, and out of sight where it
// would crowd the play. Distances are from the middle of the screen, on the prop's side.
class SideProp final : public Component {
 public:
  // Negative on the left.
  float place = 0;
  // How far out its near side must stay.
  float playEdge = 0;
  float halfWidth = 0;

 private:
  void OnLateUpdate() override;
};

}  // namespace Korrelo::Lumeta
