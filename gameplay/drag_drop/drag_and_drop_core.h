#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta {

// Moves the held item with the finger, and sends a dropped one into its slot or home. It sits on an
// object above all the items, so that their pointer events reach it.
//
// Its two forms, DragAndDropBase and CustomDragAndDropBase, differ in how they judge a drop. A game
// derives from one of them and adds its rules in the hooks.
class DragAndDropCore : public Component,
                        public PointerDownHandler,
                        public DragHandler,
                        public PointerUpHandler {
 public:
  using Item = CommonDraggableElement;
  using Slots = std::vector<Ref<SceneObject>>;

  CommonDragAndDropSettings _settings;
  // All of the scene: a release on one that is not the item's own is a wrong drop.
  Slots slots;
  Ref<SceneObject> touchedObject;
  Ref<Item> touchedDraggableElement;
  Ref<Item> lastTouched;
  // Refuses new grabs. An item that is held can still be moved and dropped.
  bool isTouchBlocked = false;

  // For onlookers, after the matching hook. A wrong drop is one on another item's slot. A stray one
  // was carried off and let go on no slot at all: exploring, not a mistake, so no hook hears it.
  Event<Item&, SceneObject&> CorrectDrop;
  Event<Item&> WrongDrop;
  Event<Item&> StrayDrop;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void BlockTouch(bool blocked) { isTouchBlocked = blocked; }
  void UpdateSlotList(Slots list) { slots = std::move(list); }
  void RemoveSlot(SceneObject& slot) { std::erase(slots, Ref(slot)); }
  // The first of the nearest; null for an empty list.
  static SceneObject* FindClosestSlot(const Slots& candidates, const SceneObject& object);
  // The slot that a release of the item here is judged by: of those whose drawn body its picture
  // touches, the one nearest to its centre. Null when it touches none.
  SceneObject* FindTouchedSlot(const Slots& candidates, const Item& item) const;
  // What the child sees of the item.
  static Rect BodyOf(const Item& item);
  // The first that contains the object.
  SceneObject* GetCollidedDropArea(const SceneObject& object, const Slots& dropAreas) const;
  bool IsObjectBlocked(const Item& item) const;
  void PlaySound(AudioClip clip) const;

  void CheckForInstallationWhenDragging(Item& item);
  virtual void CheckForInstallationWhenMouseRelease(Item& item, const Slots& allSlots) = 0;
  void PutInPlaceEvent(Item& item, SceneObject& slot);
  void ManageTaskWrong(Item& item);
  // For a drop that no slot judged. The item simply flies home.
  void ReturnFromNowhere(Item& item);
  // The held item is let go away from where it was picked up: see kCarriedDistance.
  bool WasCarried(const Item& item) const;
  void ReturnToInitPosition(Item& item, bool wrongCase);

  void SetTouchRotation(Item& item) const;
  void ScaleWhenPointerDown(Item& item) const;
  void RotateToFinalValue(Item& item, float rotation) const;
  void ScaleObjectWhenPutInPlace(Item& item, float finalScale, float duration) const;

  static void SetAsInstalled(Item& item) { item.SetAsInstalled(); }
  static void DecreaseLastTouchedObjectLayer(Item& item) { item.DecreaseLastTouchedObjectLayer(); }
  static void SetObjectLayerWhenDragging(Item& item) { item.SetObjectLayerWhenDragging(); }
  static void SetObjectLayerWhenDefaultState(Item& item) { item.SetObjectLayerWhenDefaultState(); }
  static void SetObjectLayerWhenPutInPlaceState(Item& item) {
    item.SetObjectLayerWhenPutInPlaceState();
  }
  static void SetObjectLayerWhenWrong(Item& item) { item.SetObjectLayerWhenWrong(); }
  static void SetObjectLayerWhenMovingByScript(Item& item) {
    item.SetObjectLayerWhenMovingByScript();
  }

  // For a scene that is built without the kit: each adds what it names if that is missing.
  static void AddPhysicsRaycaster();
  static void AddEventSystems();

 protected:
  void OnStart() override { StartDragDrop(); }

  // The hooks. `touchedDraggableElement` is the held item during the first three.

  // Before the item has reacted to the grab.
  virtual void CustomActionWhenPointerDown() {}
  // After the item has followed the finger, and may have flown into its slot.
  virtual void CustomActionWhenDrag() {}
  // After the drop has been judged. Not for an item that flew in while it was held.
  virtual void CustomActionWhenPointerUp() {}
  virtual void CustomActionWhenReturnToBackCompleted(Item& /*itemToReturn*/) {}
  // Before the shake. The argument is always false.
  virtual void CustomActionWhenWrong(bool /*largeDistanceButSame*/) {}
  // The item has just set off for its place.
  virtual void CustomActionWhenObjectPutInPlace(Item& /*itemToPlace*/, SceneObject& /*slot*/) {}
  virtual void StartDragDrop() {}

  // What the two forms decide, and build their check on release from.

  virtual bool IsInside(const SceneObject& dropArea, const SceneObject& object) const = 0;
  // The length of which `autoInstallFactor` is a share.
  virtual float AutoInstallReach(const SceneObject& slot) const = 0;
  // How near to its position a release counts, for a slot that draws nothing.
  virtual float ReleaseReach(const SceneObject& slot) const = 0;
  void JudgeByClosestSlot(Item& item, const Slots& allSlots);
  void JudgeDropOn(Item& item, SceneObject& slot);

 private:
  bool IsHoldingItem() const;
  Routine OnObjectPutInPlace(Ref<Item> item, Ref<SceneObject> slot);
  void FlyIntoPlace(Item& item, const SceneObject& slot);
  Routine ReturnToInitPositionRoutine(Ref<Item> item);
  void RestorePose(Item& item, float scalingDuration, float rotatingDuration) const;

  // From the finger to the held item.
  Vec2 deltaPoint;
  // Where the held item was picked up.
  Vec2 grabPosition;
};

}  // namespace Korrelo::Lumeta
