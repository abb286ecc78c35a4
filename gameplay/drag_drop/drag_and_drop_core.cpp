/*
 * Takes one item from grab to drop. A pointer down picks it, drags move it and may install it
 * early in one of its own slots, and a pointer up asks the derived form for a verdict or sends it
 * back. The handlers share touchedObject, touchedDraggableElement and grabPosition, so
 * OnPointerDown has to come first. An early installation clears touchedObject, and later events of
 * that gesture are then ignored.
 */
#include "gameplay/drag_drop/drag_and_drop_core.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "app/actions/actions.h"
#include "app/sound/common_audio_controller.h"
#include "engine/input/event_system.h"
#include "engine/input/raycaster.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/drag_drop/multiple_items_holder.h"
#include "gameplay/targets/drop_target.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kCombinedPlacingDuration = 0.5f;

float DurationOf(const LinearMoveSettings& move, Vec2 from, Vec2 to) {
  return move.useAutoDuration ? Actions::GetAnimationBetweenObjects(from, to, move.speed)
                              : move.duration;
}

// Both matches either check and None matches neither, so with None a release goes straight to the
// return.
bool Includes(InstallationCheck setting, InstallationCheck check) {
  return setting == check || setting == InstallationCheck::Both;
}

}  // namespace

void DragAndDropCore::OnPointerDown(const PointerEvent& event) {
  if (isTouchBlocked) {
    Log::Info("TOUCH BLOCKED");
    return;
  }
  Item* item = event.hit.object ? event.hit.object->Get<Item>() : nullptr;
  if (!item || IsObjectBlocked(*item)) return;

  touchedDraggableElement = item;
  // The previous item is lowered before this one gets the dragging layer below. If both are the
  // same item, the other order would take that layer away again.
  if (lastTouched) lastTouched->DecreaseLastTouchedObjectLayer();
  touchedObject = item->Object();
  lastTouched = item;
  CustomActionWhenPointerDown();

  PlaySound(_settings.dragAndDropBaseAudio.touchSound);
  SetTouchRotation(*item);
  // The grab has ended any flight home, so nothing else would clear this.
  item->isReturning = false;
  // Read after SetTouchRotation has killed the tweens, so the item stands still. With the item at
  // (2, 1) and the finger at (1.5, 1), deltaPoint is (0.5, 0), and a drag to (3, 2) puts the item
  // at (3.5, 2).
  grabPosition = item->Object().Position();
  deltaPoint = item->Object().Position() - event.worldPosition;
  ScaleWhenPointerDown(*item);
  item->SetObjectLayerWhenDragging();
}

void DragAndDropCore::OnDrag(const PointerEvent& event) {
  if (!IsHoldingItem()) return;
  touchedObject->SetPosition(event.worldPosition + deltaPoint);
  if (Includes(_settings.installationCheck, InstallationCheck::AutoInstallation)) {
    CheckForInstallationWhenDragging(*touchedDraggableElement);
  }
  CustomActionWhenDrag();
}

void DragAndDropCore::OnPointerUp(const PointerEvent&) {
  if (!IsHoldingItem()) return;
  if (Includes(_settings.installationCheck, InstallationCheck::OnTouchRelease)) {
    CheckForInstallationWhenMouseRelease(*touchedDraggableElement, slots);
  } else {
    ReturnToInitPosition(*touchedDraggableElement, /*wrongCase=*/false);
  }
  // The held item is cleared only after the hook, which may still read touchedDraggableElement.
  // touchedObject is already null there if the item was put in place.
  CustomActionWhenPointerUp();
  touchedObject = nullptr;
  touchedDraggableElement = nullptr;
}

bool DragAndDropCore::IsHoldingItem() const {
  return touchedObject && touchedDraggableElement && !IsObjectBlocked(*touchedDraggableElement);
}

bool DragAndDropCore::IsObjectBlocked(const Item& item) const {
  return _settings.blockItemsWhenInstalled && item.IsInstalled();
}

void DragAndDropCore::PlaySound(AudioClip clip) const {
  if (!_settings.useBaseDragAndDropAudio) return;
  if (clip) {
    CommonAudioController::PlaySound(clip);
  } else {
    Log::Error("AUDIO CLIP IS NULL");
  }
}

void DragAndDropCore::SetTouchRotation(Item& item) const {
  const TouchAnimationSettings& touch = _settings.touch;
  // Ends any flight or turn still running, which would otherwise pull against the finger. It must
  // come before Rotate, or it would end the new turn too.
  KillTweens(item.Object());
  const float rotation =
      touch.rotateToFinalValue ? item.GetFinalRotation() : item.GetInitRotation();
  item.SetDragRotation(rotation);
  item.Rotate(rotation, touch.duration, touch.rotationEase);
}

void DragAndDropCore::ScaleWhenPointerDown(Item& item) const {
  const TouchAnimationSettings& touch = _settings.touch;
  // An item bound for a final scale that is not larger gets the reduction, by default 0.95. One
  // that grows, or keeps its initial scale, gets the magnification, 1.05.
  const bool shrinks = touch.scaleToFinalValue && !item.IsFinalScaleLarger();
  item.AnimateScalingWithIntermediateValue(
      shrinks ? touch.scaleReductionFactor : touch.scaleMagnificationFactor,
      touch.scaleToFinalValue ? item.finalScaleValue : item.initScale, touch.duration);
}

SceneObject* DragAndDropCore::FindClosestSlot(const Slots& candidates, const SceneObject& object) {
  SceneObject* closest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const auto& slot : candidates) {
    const float distance = Distance(slot->Position(), object.Position());
    if (distance >= least) continue;
    least = distance;
    closest = slot.Get();
  }
  return closest;
}

SceneObject* DragAndDropCore::GetCollidedDropArea(const SceneObject& object,
                                                  const Slots& dropAreas) const {
  for (const auto& area : dropAreas) {
    if (IsInside(*area, object)) return area.Get();
  }
  return nullptr;
}

// Looks only at the item's own slots, so a held item is never judged wrong. With a reach of 2 and
// the default factor of 0.1 the limit is 0.2: an item 0.15 away flies in, one 0.25 away does not.
void DragAndDropCore::CheckForInstallationWhenDragging(Item& item) {
  const SceneObject& object = item.Object();
  SceneObject* slot = _settings.dropType == DropType::SlotObjects
                          ? FindClosestSlot(item.slotObjects, object)
                          : GetCollidedDropArea(object, item.slotObjects);
  if (slot && Distance(slot->Position(), object.Position()) <
                  AutoInstallReach(*slot) * _settings.autoInstallFactor) {
    PutInPlaceEvent(item, *slot);
  }
}

SceneObject* DragAndDropCore::FindTouchedSlot(const Slots& candidates, const Item& item) const {
  const Rect body = BodyOf(item);
  SceneObject* nearest = nullptr;
  std::optional<Nearness> least;
  for (const auto& slot : candidates) {
    const std::optional<Nearness> nearness = Touching(body, *slot, ReleaseReach(*slot));
    if (!nearness || (least && *nearness >= *least)) continue;
    least = nearness;
    nearest = slot.Get();
  }
  return nearest;
}

// Valid for the item grabbed last, since each grab overwrites grabPosition. Ask before the item
// starts to move home.
bool DragAndDropCore::WasCarried(const Item& item) const {
  return Distance(item.Object().Position(), grabPosition) > kCarriedDistance;
}

Rect DragAndDropCore::BodyOf(const Item& item) {
  const SceneObject& object = item.Object();
  // An item with a holder is drawn by several sprites, which its own renderer would not cover.
  // Where DrawnBody yields nothing, the body is a point at the item's position.
  if (item.spriteRenderer && !item.multipleItemsHolder) return item.spriteRenderer->Bounds();
  return DrawnBody(object).value_or(Rect::Around(object.Position(), {0, 0}));
}

// Goes home without a verdict if there are no slots, if none is touched, or if the touched one
// lies within 0.00001 units of the item's start (1e-10 squared). A tap on one of the item's own
// slots is judged like a drop.
void DragAndDropCore::JudgeByClosestSlot(Item& item, const Slots& allSlots) {
  SceneObject* slot = FindTouchedSlot(allSlots, item);
  // A waiting item may already touch another's place, and a tap there is no mistake.
  if (slot && !WasCarried(item) && std::ranges::count(item.slotObjects, Ref(*slot)) == 0) {
    slot = nullptr;
  }
  if (allSlots.empty()) {
    Log::Warning("CLOSEST SLOT IS NULL, CHECK SLOTS");
  } else if (slot && SquaredDistance(slot->Position(), item.GetInitPosition()) < 1e-10f) {
    Log::Info("ITS ON THE SAME PLACE");
  } else if (slot) {
    return JudgeDropOn(item, *slot);
  }
  ReturnFromNowhere(item);
}

void DragAndDropCore::ReturnFromNowhere(Item& item) {
  if (WasCarried(item)) StrayDrop.Raise(item);
  ReturnToInitPosition(item, /*wrongCase=*/false);
}

void DragAndDropCore::JudgeDropOn(Item& item, SceneObject& slot) {
  if (std::ranges::count(item.slotObjects, Ref(slot)) > 0) {
    PutInPlaceEvent(item, slot);
  } else {
    ManageTaskWrong(item);
  }
}

void DragAndDropCore::PutInPlaceEvent(Item& item, SceneObject& slot) {
  PlaySound(_settings.dragAndDropBaseAudio.correctSound);
  item.SetAsInstalled();
  item.SetObjectLayerWhenMovingByScript();
  Run(OnObjectPutInPlace(item, slot));
  CustomActionWhenObjectPutInPlace(item, slot);
  CorrectDrop.Raise(item, slot);
}

Routine DragAndDropCore::OnObjectPutInPlace(Ref<Item> item, Ref<SceneObject> slot) {
  // Ends the hold even when blockItemsWhenInstalled is off, so the next drag cannot pull the item
  // out of its flight. touchedDraggableElement stays for the hooks.
  touchedObject = nullptr;
  if (_settings.itemCount == ItemCount::CombinedItems) {
    // The slot plays no part here: each sprite has its own target, and the layer is set again on
    // every sprite's arrival. The item must have a holder.
    item->multipleItemsHolder->PlaceItems([item] { item->SetObjectLayerWhenPutInPlaceState(); },
                                          kCombinedPlacingDuration,
                                          _settings.putInPlace.scaling.ease);
  } else {
    FlyIntoPlace(*item, *slot);
  }
  co_await NextFrame();
}

// Position, rotation and scale are chosen one by one: each comes from finalTransform if that is
// set and its switch is on. Otherwise the slot gives position and rotation, and finalScaleValue
// the scale.
void DragAndDropCore::FlyIntoPlace(Item& item, const SceneObject& slot) {
  const PutInPlaceAnimationSettings& put = _settings.putInPlace;
  const SceneObject* pose = item.finalTransform.Get();
  const Vec2 position = (pose && put.takeFinalTransformPosition ? *pose : slot).Position();
  const float rotation = (pose && put.takeFinalTransformRotation ? *pose : slot).Rotation();
  const float scale = pose && put.takeFinalTransformScale ? pose->Scale().x : item.finalScaleValue;

  const bool jumps = put.putAnimation == PutAnimation::JumpMove;
  const float duration =
      jumps ? put.jumpMoveSettings.duration
            : DurationOf(put.linearMoveSettings, item.Object().Position(), position);
  const bool together = put.useMoveDurationForScalingAndRotating;
  const float scalingDuration = together ? duration : put.scaling.duration;

  // These run on the item.
  const auto scaleOnArrival = [self = Ref(*this), &item, scale, scalingDuration] {
    // The same setting is tested at the end of FlyIntoPlace, so the scaling starts either with the
    // flight or on arrival, not at both.
    if (!self->_settings.putInPlace.scaleWhenFinalPositionReached) return;
    self->ScaleObjectWhenPutInPlace(item, scale, scalingDuration);
  };
  const auto sortIn = [&item, sorts = put.autoChangeSortingOrder] {
    if (sorts) item.SetObjectLayerWhenPutInPlaceState();
  };

  if (jumps) {
    item.MoveItemWithJump(position, duration, put.jumpMoveSettings, sortIn, scaleOnArrival);
  } else {
    item.MoveItem(position, duration, put.linearMoveSettings.ease, [&item, scaleOnArrival, sortIn] {
      if (item.actionWhenPlaced) item.actionWhenPlaced();
      scaleOnArrival();
      sortIn();
    });
  }
  item.Rotate(rotation, together ? duration : put.rotating.duration, put.rotating.ease);
  if (!put.scaleWhenFinalPositionReached) ScaleObjectWhenPutInPlace(item, scale, scalingDuration);
}

void DragAndDropCore::RotateToFinalValue(Item& item, float rotation) const {
  item.Rotate(rotation, _settings.putInPlace.rotating.duration, _settings.putInPlace.rotating.ease);
}

void DragAndDropCore::ScaleObjectWhenPutInPlace(Item& item, float finalScale,
                                                float duration) const {
  const ScalingAnimationSettings& scaling = _settings.putInPlace.scaling;
  if (scaling.useIntermediateScale) {
    item.AnimateScalingWithIntermediateValue(scaling.scaleReductionFactor, finalScale, duration);
  } else {
    item.Scale(finalScale, duration, kDefaultEase);
  }
}

void DragAndDropCore::ManageTaskWrong(Item& item) {
  item.SetObjectLayerWhenWrong();
  PlaySound(_settings.dragAndDropBaseAudio.wrongSound);
  CustomActionWhenWrong(/*largeDistanceButSame=*/false);
  // The return is left to the callback, because it kills the item's tweens and would cut the shake
  // short if started here.
  item.PlayAsWrong(
      [self = Ref(*this), &item] { self->ReturnToInitPosition(item, /*wrongCase=*/true); });
  WrongDrop.Raise(item);
}

void DragAndDropCore::ReturnToInitPosition(Item& item, bool wrongCase) {
  const ReturnAnimationSettings& back = _settings.returnBack;
  item.SetObjectLayerWhenMovingByScript();
  if (back.returnCase == ReturnCase::WhenNotInstalled ||
      (back.returnCase == ReturnCase::OnlyWhenWrong && wrongCase)) {
    Run(ReturnToInitPositionRoutine(item));
    return;
  }
  // No flight: the item stays where it was let go, and only its scale, rotation, layer and
  // installed state are reset. isReturning is not raised and the completion hook does not run.
  KillTweens(item.Object());
  RestorePose(item, back.scaling.duration, back.rotating.duration);
  item.SetObjectLayerWhenDefaultState();
  item.SetAsNotInstalled();
}

Routine DragAndDropCore::ReturnToInitPositionRoutine(Ref<Item> item) {
  const ReturnAnimationSettings& back = _settings.returnBack;
  const Vec2 home = item->GetInitPosition();
  item->SetAsNotInstalled();
  item->isReturning = true;
  Log::Info("RETURNING BACK TO {}", ToString(home));

  // Must precede the new tweens, which it would end as well, and the reading of the position from
  // which the duration is worked out.
  KillTweens(item->Object());
  const float duration = DurationOf(back.positioning, item->Object().Position(), home);
  item->MoveItem(home, duration, back.positioning.ease, [self = Ref(*this), item] {
    item->SetObjectLayerWhenDefaultState();
    // The hook runs before isReturning falls, so it can still see the flag set. If a grab ends the
    // flight, neither happens here, and OnPointerDown clears the flag.
    self->CustomActionWhenReturnToBackCompleted(*item);
    item->isReturning = false;
  });
  const bool together = back.useMoveDurationForScalingAndRotating;
  RestorePose(*item, together ? duration : back.scaling.duration,
              together ? duration : back.rotating.duration);
  co_await NextFrame();
}

void DragAndDropCore::RestorePose(Item& item, float scalingDuration, float rotatingDuration) const {
  item.ScaleToInitValue(scalingDuration, _settings.returnBack.scaling.ease);
  item.RotateToInitRotation(rotatingDuration, _settings.returnBack.rotating.ease);
}

void DragAndDropCore::AddPhysicsRaycaster() {
  Camera* camera = Camera::Main();
  // A camera that already has a raycaster keeps its own size; only a newly fitted one is set to
  // the default.
  if (!camera || camera->Object().Get<ColliderRaycaster>()) return;
  camera->Object().Add<ColliderRaycaster>();
  camera->SetOrthographicSize(Camera::kDefaultSize);
}

void DragAndDropCore::AddEventSystems() {
  if (!FindObject("EventSystem")) AddStandardEventSystem(Scenes::Active());
}

}  // namespace Korrelo::Lumeta
