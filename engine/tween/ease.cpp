/*
 * Maps linear time to eased progress. Evaluate settles the two ends and Linear itself, then splits
 * any other ease into a family and a member. Only the In curve of a family is written out in
 * EaseIn; Out and InOut are mirrored or halved from it.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Korrelo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A fall and three ever smaller bounces.
float Bounces(float t) {
  // A parabola lowest at t = middle / 2.75, where it equals top. Neighbouring arcs meet at 1: the
  // second runs from x = -0.5 to 0.5, and 0.25 + 0.75 = 1.
  const auto arc = [t](float middle, float top) {
    const float x = 2.75f * t - middle;
    return x * x + top;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    // Gives about 0.001 at t = 0, not 0; Evaluate answers the ends itself, so the formulas need
    // not be exact there.
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    default: return 1 - Bounces(1 - t);
  }
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // OutCubic is 8: (8 - 1) % 3 = 1 means Out, and 8 - 1 = 7 is InCubic, its family.
  const int member = (static_cast<int>(ease) - 1) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - member);
  if (member == 0) return EaseIn(family, t);
  if (member == 1) return 1 - EaseIn(family, 1 - t);
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace Korrelo
