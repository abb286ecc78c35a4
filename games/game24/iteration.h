#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/rig.h"

namespace Korrelo::Lumeta {

// One part of a toy.
struct IterationDetails {
  // Shown in the bubble. The object to be tapped has its name.
  Sprite _iterationSprite;
  // What the toy plays while the part is fitted.
  AnimationRef animationClipAsset;

  const Sprite& GetSprite() const { return _iterationSprite; }
  const std::string& GetAnimationName() const { return animationClipAsset.Name(); }
  float GetAnimationDuration() const { return animationClipAsset.Duration(); }
};

namespace Game24 {

// The parts of one toy, in the order in which they are asked for.
struct Iteration {
  std::vector<IterationDetails> _iterations;
  bool shuffle = false;

  bool IsShuffle() const { return shuffle; }
  void Shuffle();
  int GetIterationsCount() const { return static_cast<int>(_iterations.size()); }
  const Sprite& GetSprite(int index) const { return _iterations.at(index).GetSprite(); }
  const std::string& GetAnimationName(int index) const {
    return _iterations.at(index).GetAnimationName();
  }
  float GetAnimationDuration(int index) const {
    return _iterations.at(index).GetAnimationDuration();
  }
};

}  // namespace Game24
}  // namespace Korrelo::Lumeta
