#pragma once

#include <vector>

#include "app/ui_kit/adjuster.h"

namespace Korrelo::Lumeta {

class SwipeableGallery;

// Lays pairs of a picture block and a text block in one column or, where there is room, in two,
// with the pictures on alternate sides.
class TwoOneColumnsAdjuster : public Adjuster {
 public:
  // The least width for two columns.
  float _switchThreshold = 0;
  // Every block has a layout group, and starts in the left one. A block whose name contains
  // "ImageBlock" has a gallery as its first child's first child.
  Ref<SceneObject> _leftContainer;
  Ref<SceneObject> _rightContainer;

  void UpdateLayout() override;

 private:
  void UseOneColumn();
  void UseTwoColumns();
  std::vector<SwipeableGallery*> Galleries() const;
};

}  // namespace Korrelo::Lumeta
