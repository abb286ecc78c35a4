#pragma once

#include <functional>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta {

// One plant of a bed, from bare soil to harvest.
class Game17PlantManager : public Component {
 public:
  // On an object of its own, which is hidden without the crops.
  Ref<Skeleton> _plant;
  // The crops that fly to the cart. Until then the skeleton shows them.
  std::vector<Ref<SpriteRenderer>> _items;

  void PlayFirstGrowingAnimation();
  void PlaySecondGrowingAnimation();
  // Calls back once for each crop that lands. A disabled plant has none.
  void GatherItems(Vec2 target, const std::function<void()>& onComplete);
  void Disable();

 private:
  void OnCreate() override { _plant->Object().SetScale(0); }
  void OnStart() override;

  bool _disabled = false;
};

}  // namespace Korrelo::Lumeta
