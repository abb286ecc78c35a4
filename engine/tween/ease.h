#pragma once

namespace Korrelo {

// After Linear, each family has three members in the order In, Out, InOut.
enum class Ease {
  // clang-format off
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
  // clang-format on
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 at t = 0 and 1 at t = 1. Back and Elastic leave that range in between.
float Evaluate(Ease ease, float t);

}  // namespace Korrelo
