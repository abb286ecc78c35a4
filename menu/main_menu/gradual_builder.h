#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/skeleton/rig.h"

namespace Korrelo::Lumeta {

// Reading every rig of the menu would double the time that the screen stays covered. This builds
// what is in view at once, and the rest a piece a frame after the scene has been shown.
class GradualBuilder : public Component {
 public:
  // A rig, and the skin that it is worn in.
  struct Look {
    std::string rig;
    std::string skin;
  };

  // `build` runs once, as part of a whole, and before the place comes into view. Workers measure
  // the pictures of the skeletons that it makes meanwhile.
  void Add(Vec2 place, std::function<void()> build, std::vector<Look> skeletons);

 protected:
  // Add it after whatever places the camera.
  void OnStart() override { BuildWhatIsDue(0); }
  void OnLateUpdate() override;

 private:
  struct Piece {
    Vec2 place;
    std::function<void()> build;
    std::vector<Look> skeletons;
    // Held, with their pictures being measured, since a frame before this one.
    std::vector<std::shared_ptr<const Rig>> rigs;
    bool isMeasured = false;
  };

  // Everything near the view, and at least so many pieces that are measured, the nearest first.
  void BuildWhatIsDue(int atLeast);
  void MeasureAhead();

  std::vector<Piece> _waiting;
};

}  // namespace Korrelo::Lumeta
