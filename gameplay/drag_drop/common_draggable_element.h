#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "gameplay/drag_drop/settings.h"

namespace Korrelo::Lumeta {

class MultipleItemsHolder;

enum class InstalledStatus { Installed, NotInstalled, Dragging };

// An item that the child can drag in games 16 to 30. It knows its home and its slots, and plays
// its own animations; the drag-and-drop base decides which. Rotations are in degrees.
class CommonDraggableElement : public Component {
 public:
  using Callback = std::function<void()>;

  InstalledStatus installedStatus = InstalledStatus::NotInstalled;
  // Its correct slots.
  std::vector<Ref<SceneObject>> slotObjects;
  // Where its home is when it starts; its own place when empty.
  Ref<SceneObject> initPositionTransform;
  // The pose it takes when placed, instead of the slot's.
  Ref<SceneObject> finalTransform;
  // These "layers" are sorting orders.
  int putInPlaceSortingLayer = 1;
  int defaultSortingLayer = 1;
  int movingByScriptSortingLayer = 50;
  int draggingSortingLayer = 100;
  int wrongSortingLayer = 99;
  float initScale = 1;
  float finalScaleValue = 1;
  // That of its own object when empty.
  Ref<SpriteRenderer> spriteRenderer;
  bool isReturning = false;
  Callback actionWhenTake;
  // Called when it has arrived in its slot.
  Callback actionWhenPlaced;
  Ref<MultipleItemsHolder> multipleItemsHolder;
  Event<int> ItemLayerChanged;
  int _decreaseLastTouchedLayerBy = 1;

  InstalledStatus GetInstalledStatus() const { return installedStatus; }
  bool IsInstalled() const { return installedStatus == InstalledStatus::Installed; }
  // From the grab until it is placed or sets off home, so also while it shakes.
  bool IsDragged() const { return installedStatus == InstalledStatus::Dragging; }
  void SetAsInstalled() { installedStatus = InstalledStatus::Installed; }
  void SetAsNotInstalled() { installedStatus = InstalledStatus::NotInstalled; }
  void SetAsDragging() { installedStatus = InstalledStatus::Dragging; }

  Vec2 GetInitPosition() const { return _initPosition; }
  void SetInitPosition(Vec2 position) { _initPosition = position; }
  float GetInitRotation() const { return _initRotation; }
  void SetInitRotation(float rotation) { _initRotation = rotation; }
  void SetDragRotation(float rotation) { _dragRotation = rotation; }
  void SetInitScale(float scale) { initScale = scale; }
  void SetFinalScale(float scale) { finalScaleValue = scale; }
  bool IsFinalScaleLarger() const { return initScale <= finalScaleValue; }
  float GetFinalRotation() const;

  // Switches its collider, if it has one.
  void SetTouchable(bool touchable);

  void SetLayer(int order);
  void SetObjectLayerWhenDefaultState() { SetLayer(defaultSortingLayer); }
  void SetObjectLayerWhenPutInPlaceState() { SetLayer(putInPlaceSortingLayer); }
  void SetObjectLayerWhenMovingByScript() { SetLayer(movingByScriptSortingLayer); }
  void SetObjectLayerWhenWrong() { SetLayer(wrongSortingLayer); }
  // Also makes its status Dragging.
  void SetObjectLayerWhenDragging();
  // Makes way for another item that has been picked up while this one is still up.
  void DecreaseLastTouchedObjectLayer();

  void MoveItem(Vec2 target, float duration, Ease ease, Callback onComplete = {});
  void MoveItemWithJump(Vec2 target, float duration, const JumpMoveSettings& jump, Callback onHalf,
                        Callback onComplete);
  void Rotate(float rotation, float duration, Ease ease);
  void RotateToInitRotation(float duration, Ease ease) { Rotate(_initRotation, duration, ease); }
  void Scale(float target, float duration, Ease ease);
  void ScaleToInitValue(float duration, Ease ease) { Scale(initScale, duration, ease); }
  // To `target`, by way of `target` times `factor`.
  void AnimateScalingWithIntermediateValue(float factor, float target, float time);
  // These two act on each sprite of a combined item, and call back once for each.
  void Scale(float scale, float duration, const Callback& onComplete = {});
  void Fade(float alpha, float duration, const Callback& onComplete = {});
  // A shake of the head, 0.6 s long.
  void PlayAsWrong(Callback onComplete);

 protected:
  void OnAttach() override;
  void OnStart() override;

 private:
  std::vector<Ref<SpriteRenderer>> AnimatedSprites() const;

  Vec2 _initPosition;
  float _initRotation = 0;
  float _dragRotation = 0;
};

using DraggableElements = std::vector<Ref<CommonDraggableElement>>;

// Whether a placed item takes the position, rotation and scale of its slot, or keeps its own scale.
enum class FinalPose { OfSlot, Own };

// Gives item i slot i.
void PairWithSlots(const DraggableElements& items, const std::vector<Ref<SceneObject>>& slots,
                   FinalPose pose = FinalPose::OfSlot);

}  // namespace Korrelo::Lumeta
