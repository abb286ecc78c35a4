/*
 * Gives a draggable item its home pose, its sorting order and its animations. OnStart records the
 * home that later returns aim for, and SetLayer passes each order to the item's sprite, to its
 * holder of several sprites and to listeners. The animations run as tweens on this component; some
 * act on the item's object and others on each of its sprites, and they report back through
 * callbacks.
 */
#include "gameplay/drag_drop/common_draggable_element.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "gameplay/drag_drop/multiple_items_holder.h"
#include "gameplay/props/prop_motions.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

// Early, because a game lays its items out before they have started.
void CommonDraggableElement::OnAttach() { spriteRenderer = Object().Get<SpriteRenderer>(); }

void CommonDraggableElement::OnStart() {
  if (!initPositionTransform) initPositionTransform = Object();
  // Home is read once, here, so moving that transform later doesn't move it; SetInitPosition does.
  _initPosition = initPositionTransform->Position();
  // An item without a collider gets a box, which also gives SetTouchable something to switch.
  if (!Object().Get<Collider>()) Object().Add<BoxCollider>();
  // Looks again, for a sprite that was added after this component was attached.
  if (!spriteRenderer) spriteRenderer = Object().Get<SpriteRenderer>();
  _initRotation = Object().Rotation();
  // Comes after the sprite is looked up, or the default order would miss it.
  SetObjectLayerWhenDefaultState();
}

float CommonDraggableElement::GetFinalRotation() const {
  // Without a final transform the item keeps the rotation it started with.
  if (finalTransform) return finalTransform->Rotation();
  Log::Info("finalPositionTranform is null");
  return _initRotation;
}

void CommonDraggableElement::SetTouchable(bool touchable) {
  if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(touchable);
}

void CommonDraggableElement::SetLayer(int order) {
  if (spriteRenderer) spriteRenderer->SetOrder(order);
  if (multipleItemsHolder) multipleItemsHolder->SetObjectsLayer(order);
  ItemLayerChanged.Raise(order);
}

void CommonDraggableElement::SetObjectLayerWhenDragging() {
  SetAsDragging();
  SetLayer(draggingSortingLayer);
}

void CommonDraggableElement::DecreaseLastTouchedObjectLayer() {
  // An item that has been placed or sent home has its own order by now and must keep it.
  if (!IsDragged()) return;
  if (spriteRenderer) {
    // Relative to the present order, so repeated pickups add up: 100 becomes 99, then 98.
    spriteRenderer->SetOrder(spriteRenderer->Order() - _decreaseLastTouchedLayerBy);
    ItemLayerChanged.Raise(spriteRenderer->Order());
  }
  if (multipleItemsHolder && !multipleItemsHolder->rendObjects.empty()) {
    // The first sprite's order stands for the whole group; `front` needs the check for an empty
    // list.
    multipleItemsHolder->SetObjectsLayer(multipleItemsHolder->rendObjects.front()->Order() -
                                         _decreaseLastTouchedLayerBy);
  }
}

void CommonDraggableElement::MoveItem(Vec2 target, float duration, Ease ease, Callback onComplete) {
  Run(Tween::Move(Object(), target, duration).Eased(ease).OnComplete(std::move(onComplete)));
}

void CommonDraggableElement::MoveItemWithJump(Vec2 target, float duration,
                                              const JumpMoveSettings& jump, Callback onHalf,
                                              Callback onComplete) {
  Run(Tween::Jump(Object(), target, jump.jumpPower, jump.jumpNumbs, duration)
          .Eased(kDefaultEase)
          .OnUpdate([duration, onHalf = std::move(onHalf)](float elapsed) mutable {
            // Fires on the first update at or past half time, about 0.3 s into a jump of 0.6 s.
            // The exchange empties `onHalf` before calling it, so later updates skip it.
            if (onHalf && elapsed >= duration / 2 - Time::kTolerance) std::exchange(onHalf, {})();
          })
          .OnComplete([this, onComplete = std::move(onComplete)] {
            // The caller's callback runs before the item's own action, so the action sees whatever
            // state the callback has set.
            if (onComplete) onComplete();
            if (actionWhenPlaced) actionWhenPlaced();
          }));
}

void CommonDraggableElement::Rotate(float rotation, float duration, Ease ease) {
  Run(Tween::Rotate(Object(), rotation, duration).Eased(ease));
}

void CommonDraggableElement::Scale(float target, float duration, Ease ease) {
  Run(Tween::Scale(Object(), target, duration).Eased(ease));
}

void CommonDraggableElement::AnimateScalingWithIntermediateValue(float factor, float target,
                                                                 float time) {
  // With factor 1.2, target 1 and time 0.4, it scales to 1.2 in 0.2 s and back to 1 in another 0.2
  // s.
  Run(Sequence()
          .Append(Tween::Scale(Object(), target * factor, time / 2))
          .Append(Tween::Scale(Object(), target, time / 2)));
}

std::vector<Ref<SpriteRenderer>> CommonDraggableElement::AnimatedSprites() const {
  if (multipleItemsHolder) return multipleItemsHolder->rendObjects;
  return {spriteRenderer};
}

void CommonDraggableElement::Scale(float scale, float duration, const Callback& onComplete) {
  for (const auto& sprite : AnimatedSprites()) {
    // Scales the sprite's own object, unlike the overload with an ease, which scales the item's.
    Run(Tween::Scale(sprite->Object(), scale, duration).OnComplete(onComplete));
  }
}

void CommonDraggableElement::Fade(float alpha, float duration, const Callback& onComplete) {
  for (const auto& sprite : AnimatedSprites()) {
    Run(Tween::Fade(*sprite, alpha, duration).OnComplete(onComplete));
  }
}

void CommonDraggableElement::PlayAsWrong(Callback onComplete) {
  // Ends tweens still running on the object, which would otherwise fight the shake over its pose.
  KillTweens(Object());
  Run(PropMotions::Wobble(Object(), _dragRotation, -10).OnComplete(std::move(onComplete)));
}

// Needs at least as many slots as items, or `at` throws; spare slots are ignored. Calling it again
// adds further correct slots, while the final transform becomes the latest one.
void PairWithSlots(const DraggableElements& items, const std::vector<Ref<SceneObject>>& slots,
                   FinalPose pose) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->slotObjects.push_back(slots.at(i));
    if (pose == FinalPose::OfSlot) items[i]->finalTransform = slots[i];
  }
}

}  // namespace Korrelo::Lumeta
