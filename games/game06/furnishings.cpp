/*
 * Each Play starts one short motion on its own object, or swaps its sprite, and returns at once.
 */
#include "games/game06/furnishings.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/props/prop_motions.h"

namespace Korrelo::Lumeta {

void Carpet::Play() {
  constexpr float kSlide = 0.75f;
  const float x = Object().Position().x;
  // The pace is even: 0.75 units in 0.3 seconds and 1.5 in 0.6 are both 2.5 units a second.
  Run(Sequence()
          .Append(Tween::MoveX(Object(), x + kSlide, 0.3f))
          .Append(Tween::MoveX(Object(), x - kSlide, 0.6f))
          .Append(Tween::MoveX(Object(), x, 0.3f)));
}

void Clock::Play() { Run(PropMotions::Wobble(Object(), 0, 15, 0.25f, kDefaultEase)); }

void Lamp::Play() { Object().Require<SpriteRenderer>().SetSprite(newSprite); }

void Photo::Play() {
  // The jump's target is its own position, so it lands where it began.
  Run(Tween::Jump(Object(), Object().Position(), 0.7f, 1, 1.2f).Eased(Ease::OutBounce));
}

void Picture::Play() { Run(PropMotions::Wobble(Object(), 0, 30, 0.35f, kDefaultEase)); }

}  // namespace Korrelo::Lumeta
