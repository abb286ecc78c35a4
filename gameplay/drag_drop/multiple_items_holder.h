#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"

namespace Korrelo::Lumeta {

// The sprites of an item that is picked up as one and put down piece by piece.
class MultipleItemsHolder : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> rendObjects;
  // Where each sprite goes, by index.
  std::vector<Ref<SceneObject>> childPositions;
  int itemsCount = 0;
  // That of its own object when empty.
  Ref<BoxCollider> boxCollider2D;
  bool takeFinalRotation = false;
  bool takeFinalScale = false;
  bool fadeAtFinal = false;
  float itemFadeTime = 0;
  float spacingWhenThreeElements = 0.2f;
  float spacingWhenTwoElements = 0.5f;

  // Calls back once for each sprite. The item itself stays where it is.
  void PlaceItems(const std::function<void()>& onComplete, float duration, Ease ease);
  void SetObjectsLayer(int order);
  // Adds a row of copies, centred on the item, and fits the touch area to it.
  void SpawnItems(const Template& sprite, int count);
  // Forgets the sprites; they stay as they are.
  void HideChildItems(float /*duration*/, Ease /*ease*/) { rendObjects.clear(); }
};

}  // namespace Korrelo::Lumeta
