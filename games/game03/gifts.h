#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace Korrelo::Lumeta::Game03 {

struct Gift {
  // Of its turn, of its sound, and of the animation in which a guest's rig shows it.
  const char* name;
  // From between the feet of a guest at scale 1 to the middle of the gift's bottom edge.
  Vec2 place;
  const char* reaction;
};

// In the order of the turns. The number in a picture's name ("big-cake-1") is its place here.
inline constexpr std::array<Gift, 3> kGifts{
    {{"hat", {0, 3.6f}, "wave"}, {"cake", {-2.3f, 0}, "feast"}, {"present", {-2.3f, 0}, "final"}}};

}  // namespace Korrelo::Lumeta::Game03
