#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

// Moves its object between two world positions: along x when they differ in x, else along y.
class TweenMover : public Component {
 public:
  Vec2 _appearPosition{0, 0};
  Vec2 _hidePosition{0, 0};
  Ease _appearEase = Ease::OutSine;
  Ease _hideEase = Ease::InSine;
  float _duration = 0.5f;

  float Duration() const { return _duration; }
  void Show() { MoveTo(_appearPosition, _appearEase); }
  void Hide() { MoveTo(_hidePosition, _hideEase); }
  void SetAppearPositionY(float y) { _appearPosition.y = y; }

 private:
  void MoveTo(Vec2 position, Ease ease) {
    Run((_appearPosition.x != _hidePosition.x ? Tween::MoveX(Object(), position.x, _duration)
                                              : Tween::MoveY(Object(), position.y, _duration))
            .Eased(ease));
  }
};

}  // namespace Korrelo::Lumeta
