#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Reading every rig of the menu would double the time that the screen stays covered. This builds
// what is in view at once, and the rest a piece a frame after the scene has been shown.
class GradualBuilder : public Component {
 public:
  // `build` runs once, as part of a whole, and before the place comes into view.
  void Add(Vec2 place, std::function<void()> build);

 protected:
  // Add it after whatever places the camera.
  void OnStart() override { BuildWhatIsDue(0); }
  void OnLateUpdate() override;

 private:
  struct Piece {
    Vec2 place;
    std::function<void()> build;
  };

  // Everything near the view, and at least so many pieces, the nearest first.
  void BuildWhatIsDue(int atLeast);

  std::vector<Piece> _waiting;
};

}  // namespace Korrelo::Lumeta
