#pragma once

#include <array>
#include <string>

namespace Korrelo::Lumeta {

// Each is named as the animation that shows it.
enum class CharacterAnimationStages { idle, tap, action, right, wrong, fun, cloud, eating };

inline std::string AnimationName(CharacterAnimationStages stage) {
  constexpr std::array kNames{"idle", "tap", "action", "right", "wrong", "fun", "cloud", "eating"};
  return kNames.at(static_cast<std::size_t>(stage));
}

}  // namespace Korrelo::Lumeta
