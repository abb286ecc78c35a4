/*
 * Lets an item be carried and decides where it ends up. A press records how it was grabbed, a drag
 * moves it, and letting go asks CheckSlots which place it touches nearest. A match runs
 * AttachRoutine, which announces the slot after a short delay; anything else sends the item home
 * through MoveToTargetPoint. The flags and the _homing tween tell the steps what the item is
 * doing.
 */
#include "gameplay/runner/draggable.h"

#include <charconv>
#include <optional>
#include <span>

#include "app/sound/sfx_controller.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "gameplay/runner/names.h"
#include "gameplay/runner/object_spawner.h"
#include "gameplay/targets/drop_target.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kMinTimeBetweenPresses = 0.175f;
constexpr float kAttachDelay = 0.12f;
constexpr int kHeldOrder = 100;

// Sprites of these names have their own scales, held and waiting. Give a picture such a name only
// if it is drawn for them.
struct NamedScale {
  std::string_view sprite;
  float scale;
};

constexpr NamedScale kHeldScales[] = {
    {"6-kitchen", 1},    {"2-bathroom", 1},   {"6-bathroom", 1},
    {"object-1", 0.92f}, {"object-4", 0.92f}, {"object-5", 0.92f},
    {"object-6", 0.92f}, {"object-7", 0.92f}, {"object-9", 0.92f},
};

constexpr NamedScale kWaitingScales[] = {
    {"6-kitchen", 0.8f},  {"2-bathroom", 0.8f}, {"6-bathroom", 0.5f}, {"object-5", 0.7f},
    {"object-2", 0.928f}, {"object-8", 0.384f}, {"object-7", 0.874f}, {"object-1", 0.731f},
};

// Names must match exactly. Empty for a sprite that is not in the table, so that the caller can
// choose its own scale.
std::optional<float> ScaleOf(std::string_view sprite, std::span<const NamedScale> table) {
  for (const NamedScale& entry : table) {
    if (entry.sprite == sprite) return entry.scale;
  }
  return std::nullopt;
}

}  // namespace

void Draggable::OnCreate() {
  // One that is on its way home, or lies in a slot, is not on offer.
  ObjectSpawner::ObjectsSpawned.Subscribe(*this, [this] {
    if (!_isAttached && !_homing.IsPlaying()) IsDraggable = true;
  });
}

void Draggable::OnStart() {
  OldSortingOrder = Renderer().Order();
  // Home is the parent, unless a point was set before the start.
  if (!_targetPoint) _targetPoint = Object().Parent();
  RefreshSlots();
}

void Draggable::Initialize(const Sprite& sprite, std::string slotName) {
  Renderer().SetSprite(sprite);
  Object().SetName(sprite.Name());
  correctSlotName = std::move(slotName);
  const std::string_view digits = DigitsIn(sprite.Name());
  // If there are no digits, from_chars leaves UniquePointId as it was.
  std::from_chars(digits.data(), digits.data() + digits.size(), UniquePointId);
  // Without a size of its own, the box fits the sprite.
  Object().GetOrAdd<BoxCollider>().size = {0, 0};
}

void Draggable::SetTouchable(bool touchable) {
  if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(touchable);
}

void Draggable::BecomePicture() {
  if (auto* collider = Object().Get<Collider>()) collider->RemoveFromObject();
  RemoveFromObject();
}

void Draggable::RefreshSlots() {
  allSlots = FindAll<Slot>();
  Log::Info("Slots refreshed. Number of slots: {}", allSlots.size());
}

void Draggable::OnPointerDown(const PointerEvent& event) {
  if (!IsDraggable) return;
  // Finished, not just stopped: an item pressed during its entry must not stay small.
  KillTweens(Object(), Finish::Yes);
  ReactToPress();
  // A press too soon after the last accepted one still gets its visible reaction, but starts no
  // drag.
  if (Time::Now() - _lastTapTime < kMinTimeBetweenPresses) return;

  _lastTapTime = Time::Now();
  _grabPosition = Object().Position();
  // Keeps the grabbed spot under the pointer: an item at (3, 2) pressed at (2, 2) gives (1, 0),
  // which OnDrag adds to each new pointer position.
  deltaPoint = Object().Position() - event.worldPosition;
  _isDragging = true;
  SFXController::PlaySFX(SFXType::Grab);
  DraggableGrabbed.Raise(*this);
  Renderer().SetOrder(kHeldOrder);
}

void Draggable::ReactToPress() {
  // A scale from the table replaces both the adaptScale step and the tap animation.
  if (const auto scale = ScaleOf(SpriteName(), kHeldScales)) {
    if (*scale != 1) Log::Info("scale to 1");
    Object().Run(Tween::Scale(Object(), *scale, 0.2f));
    return;
  }
  if (adaptScale) {
    Log::Info("AdaptScale");
    Object().SetScale(1);
  }
  draggableAnimationHandler.PlayTapAnimation(Object());
}

void Draggable::OnDrag(const PointerEvent& event) {
  if (!IsDraggable || !_isDragging) return;
  Object().SetPosition(event.worldPosition + deltaPoint);
  if (!autoAttachToSlot) return;
  // Not final, so passing over a wrong slot makes no sound. Once AttachRoutine has cleared
  // IsDraggable, further drags and the release are ignored.
  if (const SlotCheck check = CheckSlots(/*isFinal=*/false); check.found) {
    Run(AttachRoutine(check.slot));
  }
}

void Draggable::OnPointerUp(const PointerEvent&) {
  if (!IsDraggable) return;
  _isDragging = false;
  // Tells a carry from a tap. CheckSlots reads it, so it must be set first.
  _wasCarried = Distance(Object().Position(), _grabPosition) > kCarriedDistance;
  const auto [found, slot] = CheckSlots(/*isFinal=*/true);
  if (found) {
    Log::Info("Slot checking");
    Run(AttachRoutine(slot));
  } else {
    // A slot that comes without a match is a wrong one. It is null if the item touched no slot or
    // was only tapped.
    if (isRotationOnWrongSlot && slot) {
      MoveToTargetPointAfterRotation(0.5f);
    } else {
      MoveToTargetPoint();
    }
    WrongSlotChosen.Raise(*this, slot);
    // MoveToTargetPoint has cleared this already, but the wiggle has not. It is set again when the
    // item gets home.
    IsDraggable = false;
  }
  DraggableDropped.Raise(*this);
}

Draggable::SlotCheck Draggable::CheckSlots(bool isFinal) {
  RefreshSlots();
  // The place that the item's picture touches nearest to its centre judges it, so that one let go
  // over a neighbour is the neighbour's.
  SlotCheck check;
  std::optional<Nearness> least;
  const Rect body = Renderer().Bounds();
  for (const auto& slot : allSlots) {
    const std::optional<Nearness> nearness = Touching(body, slot->Object(), raycastRadius);
    // On a tie the slot found first stays. Only the nearest slot counts, so a correct one that is
    // farther away is no match.
    if (!nearness || (least && *nearness >= *least)) continue;
    least = nearness;
    check = {slot->IsCorrectSlot(correctSlotName), slot.Get()};
  }
  // A waiting item may already touch another's slot, and a tap there is no mistake.
  if (!check.found && isFinal && !_wasCarried) check.slot = nullptr;
  if (check.found && !disableCorrectSFX) SFXController::PlaySFX(SFXType::Correct);
  if (!check.found && check.slot && isFinal && !_doNotPlayWrongSound) {
    SFXController::PlaySFX(SFXType::Wrong);
  }
  return check;
}

// The slot is taken by value because it is used after the wait.
Routine Draggable::AttachRoutine(Ref<Slot> slot) {
  // A MakeEnabled still waiting from an earlier trip home would switch the component on again.
  _enabling.Stop();
  SetEnabled(false);
  IsDraggable = _isDragging = false;
  // Keeps the ObjectsSpawned handler from offering the item again.
  _isAttached = true;
  co_await Seconds(kAttachDelay);
  CorrectSlotChosen.Raise(*this, *slot);
  Renderer().SetSortingLayer("Default");
}

void Draggable::MoveToTargetPointAfterRotation(float duration) {
  Log::Info("MoveToTargetPointAfterRotation");
  Sequence wiggle;
  // With a duration of 0.5, each of the four turns takes 0.125 seconds. The wiggle counts as
  // homing, so newly spawned objects do not make the item draggable during it.
  for (const float angle : {10, 0, -10, 0}) {
    wiggle.Append(Tween::Rotate(Object(), angle, duration / 4).Eased(Ease::Linear));
  }
  _homing = Run(wiggle.OnComplete([this] { MoveToTargetPoint(); }));
}

void Draggable::ChangeAndMoveToTargetPoint(SceneObject& point) {
  _targetPoint = point;
  MoveToTargetPoint();
}

void Draggable::MoveToTargetPoint() {
  IsDraggable = _isDragging = _isAttached = false;
  _enabling.Stop();
  // Undoes the disabling by AttachRoutine for an item that is sent home from a slot. It runs on
  // its own clock, apart from the move.
  _enabling = Run(MakeEnabled());
  // A wiggle may be cut short here.
  if (_homing.IsPlaying()) Object().SetRotation(0);
  _homing.Kill();

  if (adaptScale) {
    // The scale tween of the press may still be running and would work against the one below.
    KillTweens(Object());
    // The time follows from the initial scale: 0.9 gives 0.3 seconds.
    Run(Tween::Scale(Object(), WaitingScale(), InitialScale.x / 3));
  }
  _homing =
      Run(draggableAnimationHandler.MoveTo(Object(), _targetPoint->Position()).OnComplete([this] {
        // The point may have moved meanwhile.
        if (_targetPoint) Object().SetPosition(_targetPoint->Position());
        // Only arrival makes the item draggable here, so it cannot be caught on its way.
        IsDraggable = true;
        Renderer().SetOrder(OldSortingOrder);
      }));
}

Routine Draggable::MakeEnabled() {
  Log::Info("MakeEnabled");
  co_await Seconds(0.5f);
  SetEnabled(true);
}

// The table goes before InitialScale: "object-5" waits at 0.7, while "object-4", which is not in
// it, returns to its initial scale.
Vec2 Draggable::WaitingScale() const {
  const auto scale = ScaleOf(SpriteName(), kWaitingScales);
  if (!scale) Log::Info("ReturnScale");
  if (SpriteName() == "object-8") Log::Info("object-8");
  return scale ? Vec2(*scale) : InitialScale;
}

}  // namespace Korrelo::Lumeta
