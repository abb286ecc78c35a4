#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/runner/draggable_animation_handler.h"
#include "gameplay/runner/slot.h"

namespace Korrelo::Lumeta {

// An item of games 1 to 15. It follows the finger; let go on its slot it is announced as correct,
// for a post action to take over, and anywhere else it goes back to its home point.
class Draggable : public Component,
                  public PointerDownHandler,
                  public DragHandler,
                  public PointerUpHandler {
 public:
  inline static Event<Draggable&, Slot&> CorrectSlotChosen;
  // With the slot that judged it wrong, or null when it was let go on none: see WasCarried.
  inline static Event<Draggable&, Slot*> WrongSlotChosen;
  inline static Event<Draggable&> DraggableGrabbed;
  // At every release, correct or not.
  inline static Event<Draggable&> DraggableDropped;

  // Let go while its picture touches what a slot draws, it is on that slot. A slot that draws
  // nothing takes it within this many units of its position.
  float raycastRadius = 0.5f;
  std::string correctSlotName;
  DraggableAnimationHandler draggableAnimationHandler;
  // It goes to its slot as soon as that is in reach, without being let go.
  bool autoAttachToSlot = false;
  // It waits scaled down to fit, and has its full size while held.
  bool adaptScale = false;
  bool isRotationOnWrongSlot = false;
  bool disableAutoCentering = false;
  bool disableCorrectSFX = false;
  bool _doNotPlayWrongSound = false;

  // The first number in its sprite's name.
  int UniquePointId = 0;
  Vec2 InitialScale{1, 1};
  // Its sorting order at rest.
  int OldSortingOrder = 0;
  bool IsDraggable = false;

  // Also names its object after the sprite.
  void Initialize(const Sprite& sprite, std::string slotName);

  const std::string& CorrectSlotName() const { return correctSlotName; }
  bool AdaptScale() const { return adaptScale; }
  const std::string& SpriteName() const { return Renderer().GetSprite().Name(); }
  float MoveAnimationTime() const { return draggableAnimationHandler.moveAnimationTime; }
  SpriteRenderer& Renderer() const { return Object().Require<SpriteRenderer>(); }
  bool IsDragging() const { return _isDragging; }
  // It was let go away from where it was picked up: dropped, not just touched.
  bool WasCarried() const { return _wasCarried; }
  // A slot has taken it, and it has not been sent home since.
  bool IsAttached() const { return _isAttached; }

  // Switches its collider, if it has one.
  void SetTouchable(bool touchable);
  // Leaves a plain picture: this component and the collider go.
  void BecomePicture();

  // It can be dragged again when it has arrived.
  void MoveToTargetPoint();
  void ChangeAndMoveToTargetPoint(SceneObject& point);
  // Where it will go when it is next sent home.
  void ChangeTargetPoint(SceneObject& point) { _targetPoint = point; }
  void RefreshSlots();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  struct SlotCheck {
    bool found = false;
    Slot* slot = nullptr;
  };

  void ReactToPress();
  SlotCheck CheckSlots(bool isFinal);
  Routine AttachRoutine(Ref<Slot> slot);
  void MoveToTargetPointAfterRotation(float duration);
  Routine MakeEnabled();
  Vec2 WaitingScale() const;

  bool _isDragging = false;
  bool _isAttached = false;
  bool _wasCarried = false;
  Vec2 _grabPosition;
  Ref<SceneObject> _targetPoint;
  double _lastTapTime = -1;
  std::vector<Ref<Slot>> allSlots;
  Vec2 deltaPoint;  // From the finger to the item.
  TweenHandle _homing;
  RunHandle _enabling;
};

}  // namespace Korrelo::Lumeta
