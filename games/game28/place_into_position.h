#pragma once

#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

// Gives a thing on a canvas another place when the screen is wide. Lengths are those of a canvas
// 1080 high.
class PlaceIntoPosition : public Component {
 public:
  Ref<UiRect> _uiObjectPosition;
  // The least width that counts as wide.
  float _screenWidth = 0;
  // From the middle of the parent.
  Vec2 _finalPosition;
  // Instead of that, it keeps its anchors and only takes this x.
  bool _isToMovePostionUsed = false;
  float _moveToPositionX = 0;

 private:
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
