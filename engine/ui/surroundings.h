#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Korrelo {

class Canvas;
class CanvasRaycaster;
class Graphic;

// What the canvases, groups, masks and buttons on and above an object mean for its graphics.
// Painting, touching and describing all read it, so they cannot disagree.
struct Surroundings {
  static Surroundings Of(const SceneObject& object);
  // Goes down to a child.
  void Enter(const SceneObject& object);

  // The one that paints here.
  const Canvas* canvas = nullptr;
  const CanvasRaycaster* raycaster = nullptr;
  bool isShown = true;
  bool takesInput = true;
  float alpha = 1;
  // In world positions.
  std::optional<Rect> clip;
  // The look of a pressed button.
  Affine squeeze;
  float brightness = 1;
};

struct PlacedGraphic {
  Graphic* graphic;
  Surroundings around;
};

// Back to front. With inactive objects come the disabled and hidden graphics too.
std::vector<PlacedGraphic> GraphicsPaintedBy(const Canvas& canvas,
                                             Search search = Search::ActiveOnly);

}  // namespace Korrelo
