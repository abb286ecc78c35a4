/*
 * Spawns a row of equal sprites that is carried as one, then sends each to a target of its own.
 * rendObjects links the two steps: SpawnItems adds to it, and PlaceItems pairs it by index with
 * childPositions, which must be at least as long or at() throws.
 */
#include "gameplay/drag_drop/multiple_items_holder.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void MultipleItemsHolder::PlaceItems(const std::function<void()>& onComplete, float duration,
                                     Ease ease) {
  for (std::size_t i = 0; i < rendObjects.size(); ++i) {
    const Ref<SpriteRenderer> sprite = rendObjects[i];
    const Ref<SceneObject> target = childPositions.at(i);
    SceneObject& child = sprite->Object();
    if (takeFinalRotation) Run(Tween::Rotate(child, target->Rotation(), duration));
    // The target's scale is read now, since arrival sets it to 0.
    if (takeFinalScale) Run(Tween::Scale(child, target->Scale().x, duration));
    Run(Tween::Move(child, target->Position(), duration).Eased(ease).OnComplete([=, this] {
      if (fadeAtFinal) Run(Tween::Fade(*sprite, 0, itemFadeTime));
      target->SetScale(0);
      if (onComplete) onComplete();
    }));
  }
}

void MultipleItemsHolder::SetObjectsLayer(int order) {
  for (const auto& sprite : rendObjects) sprite->SetOrder(order);
}

void MultipleItemsHolder::SpawnItems(const Template& sprite, int count) {
  itemsCount = count;
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) {
    SceneObject& copy = Instantiate(sprite, Object());
    copy.SetLocalPosition({0, 0});
    rendObjects.emplace_back(copy.Require<SpriteRenderer>());
  }

  const SpriteRenderer& sample = *rendObjects.back();
  const Vec2 size = sample.GetSprite().Size() * sample.Object().Scale();
  const float spacing = count == 2 ? spacingWhenTwoElements : spacingWhenThreeElements;
  // Three sprites 1 wide with a spacing of 0.2 give 3.6 - 0.2 = 3.4. The centres then start at (1
  // - 3.4) / 2 = -1.2 and go on to 0 and 1.2.
  const float total = (size.x + spacing) * static_cast<float>(count) - spacing;
  if (!boxCollider2D) boxCollider2D = Object().GetOrAdd<BoxCollider>();
  // The box size is in local units, hence the division; at a scale of 0 the old size stays.
  if (const float scale = Object().Scale().x; scale != 0) {
    boxCollider2D->size = Vec2(total, size.y) / scale;
  }

  Vec2 place = Object().Position() + Vec2((size.x - total) / 2, 0);
  for (const auto& child : rendObjects) {
    child->Object().SetPosition(place);
    place.x += size.x + spacing;
  }
  SetObjectsLayer(1);
}

}  // namespace Korrelo::Lumeta
