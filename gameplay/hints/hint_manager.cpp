/*
 * Counts down a period of idleness and then has the hand show a tap or a drag. The ChooseToShow
 * methods settle the target and arm the hint through StartHint, or disarm it through StopHint.
 * OnUpdate does the counting and calls HintController, and repeats the same hint each period until
 * it is stopped or another is chosen.
 */
#include "gameplay/hints/hint_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "gameplay/hints/hint_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kShowHideDuration = 0.35f;
constexpr float kMoveDuration = 1.5f;

}  // namespace

void HintManager::OnStart() {
  if (_hintObj) return;
  if (auto* hand = FindFirst<HintController>()) _hintObj = hand->Object();
}

void HintManager::OnUpdate() {
  if (!_hint) return;
  if (_currentTime >= 0) {
    _currentTime -= Time::Delta();
    return;
  }
  // The next period starts together with the animation, so a drag hint of about 2.9 seconds uses
  // up part of the 8.
  _currentTime = _time;
  // ResetHint may have deactivated the hand, so it is woken before each show.
  if (_hintObj) _hintObj->SetActive(true);
  if (hintType == HintType::Tap) {
    ShowTapHint();
  } else if (from && to) {
    HintController::ShowHint(*from, *to, kShowHideDuration, kMoveDuration);
  }
}

void HintManager::ShowTapHint() { HintController::ShowHintInOnePoinWitoutMoving(toTap); }

void HintManager::ChooseToShowDragHint(const DraggableElements& items) {
  hintType = HintType::Drag;
  if (std::ranges::any_of(items, [](const auto& item) { return item->IsDragged(); })) {
    StopHint();
    Log::Info("STOPPED BECAUSE AT LEAST ONE ITEM IS DRAGGING");
    return;
  }
  ArmOnOneOf(items);
}

void HintManager::ChooseToShowDragHint(const std::vector<Ref<SceneObject>>& objects) {
  hintType = HintType::Drag;
  DraggableElements items;
  for (const auto& object : objects) {
    // Objects that carry no draggable element are passed over.
    if (auto* item = object->Get<CommonDraggableElement>()) items.emplace_back(item);
  }
  ArmOnOneOf(std::move(items));
}

void HintManager::ArmOnOneOf(DraggableElements candidates) {
  // Items without slots go too, so that both picks below have something to choose from.
  std::erase_if(candidates,
                [](const auto& item) { return item->IsInstalled() || item->slotObjects.empty(); });
  if (candidates.empty()) return StopHint();

  const CommonDraggableElement& item = *Random::Pick(candidates);
  from = item.Object();
  to = Random::Pick(item.slotObjects);
  StartHint();
}

void HintManager::ChooseToShowTapHint(const Ref<SceneObject>& object) {
  // Returns before hintType and toTap change, so the previous choice stays stored though the hint
  // is off.
  if (!object) return StopHint();
  hintType = HintType::Tap;
  toTap = object->Position();
  StartHint();
}

void HintManager::StartHint() {
  _hint = true;
  // Arming again restarts the countdown, so choosing a hint more often than once a period keeps
  // the hand away.
  _currentTime = _time;
}

void HintManager::StopHint() {
  _hint = false;
  ResetHint();
}

void HintManager::ResetHint() {
  // _hint is left as it is: a hint that was armed comes back after a full period.
  if (_hintObj) _hintObj->SetActive(false);
  _currentTime = _time;
}

void HintManager::HideHint() { HintController::HideHint(); }

}  // namespace Korrelo::Lumeta
