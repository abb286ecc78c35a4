#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Korrelo::Lumeta {

// The friend who harvests a bed, and the cart. Both are out of sight until then.
class Game17PlayerManager : public Component {
 public:
  // Where the crops fly to.
  Ref<SceneObject> _cartPosition;
  // The load.
  std::vector<Ref<SpriteRenderer>> _cartItems;

  Vec2 GetCartPosition() const { return _cartPosition->Position(); }
  void ScaleItem(float duration);
  void ShowCartItems();
  Task<> HidePlayer(float duration, float delay);

 private:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
