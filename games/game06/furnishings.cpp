#include "games/game06/furnishings.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta::Game06 {
namespace {

// Out to one side in `seconds`, across to the other, and back to the middle.
Tween Swing(SceneObject& object, float degrees, float seconds) {
  return Sequence()
      .Append(Tween::Rotate(object, degrees, seconds))
      .Append(Tween::Rotate(object, -degrees, 2 * seconds))
      .Append(Tween::Rotate(object, 0, seconds));
}

}  // namespace

void Carpet::Play() {
  constexpr float kSlide = 0.75f;
  const float x = Object().Position().x;
  Run(Sequence()
          .Append(Tween::MoveX(Object(), x + kSlide, 0.3f))
          .Append(Tween::MoveX(Object(), x - kSlide, 0.6f))
          .Append(Tween::MoveX(Object(), x, 0.3f)));
}

void Clock::Play() { Run(Swing(Object(), 15, 0.25f)); }

void Lamp::Play() { Object().Require<SpriteRenderer>().SetSprite(newSprite); }

void Photo::Play() {
  Run(Tween::Jump(Object(), Object().Position(), 0.7f, 1, 1.2f).Eased(Ease::OutBounce));
}

void Picture::Play() { Run(Swing(Object(), 30, 0.35f)); }

}  // namespace Korrelo::Lumeta::Game06
