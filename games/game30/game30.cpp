/*
 * Plays two sittings in a random order, one at a time. Each sitting has parallel lists of items,
 * shadows and skeleton groups, and an item's sibling index picks its partners in them. A grab
 * stops the floating and hides the shadow; a return brings the shadow back, and then the floating.
 * A drop counts towards the sitting, and the last one starts the other sitting or the ending. The
 * current index decides which sitting's shadows, groups and floaters are used, so it changes only
 * once a sitting is complete.
 */
#include "games/game30/game30.h"

#include "app/sound/common_audio_controller.h"
#include "engine/core/random.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// In seconds.
constexpr float kStartDelay = 0.2f;
constexpr float kShadowDuration = 0.2f;
constexpr float kServingDuration = 0.5f;
// These two count from the last drop of a sitting.
constexpr float kSecondSittingDelay = 6.2f;
constexpr float kFinishDelay = 4.2f;

// A change that this cuts short never calls back, so a quick grab does not set a held item
// floating.
void ShowShadow(SpriteRenderer& shadow, bool shown, std::function<void()> onComplete = {}) {
  const float to = shown ? 1 : 0;
  // The fade works on the renderer and the scaling on its object, so the tweens of both have to be
  // stopped before new ones start.
  KillTweens(shadow);
  KillTweens(shadow.Object());
  shadow.Run(Tween::Fade(shadow, to, kShadowDuration));
  shadow.Run(Tween::Scale(shadow.Object(), to, kShadowDuration).OnComplete(std::move(onComplete)));
}

}  // namespace

void Game30IterationObject::InitSetup(bool isActive) {
  // The sitting that comes second is left as it is. SetupIteration scales its items in later.
  if (!isActive) return;
  for (const auto& item : items) item->Scale(1, 0);
  for (const auto& shadow : _itemShadows) {
    shadow->Object().SetScale(1);
    shadow->SetAlpha(1);
  }
  for (auto& group : skeletonGroups) group.ShowSkeletons(0, /*enableColliders=*/false);
}

void Game30IterationObject::EnableButtons(bool enable) {
  for (auto& group : skeletonGroups) group.EnableButtons(enable);
}

void Game30IterationObject::SetupIteration(bool instantiateItems, float spawnDuration) {
  for (std::size_t k = 0; k < items.size(); ++k) {
    const Ref<CommonDraggableElement> item = items[k];
    // The item is captured by value, since in the second sitting this runs after the loop has
    // ended, when the shadow has fully appeared. In the first sitting the shadow is already there
    // and the item floats at once.
    const auto startFloating = [item, instantiateItems] {
      Log::Info("WORKED {}", instantiateItems ? 2 : 1);
      Game30Controller::Instance->PlayFloatingAnimation(*item);
    };
    item->SetTouchable(true);
    if (instantiateItems) {
      // The target is the item's own stored size, so initItemsScale needs an entry for each item,
      // or at() throws.
      item->Run(Tween::Scale(item->Object(), initItemsScale.at(k), spawnDuration));
      ShowShadow(*_itemShadows.at(k), true, startFloating);
    } else {
      startFloating();
    }
  }

  for (auto& group : skeletonGroups) {
    if (instantiateItems) group.ShowSkeletons(spawnDuration, /*enableColliders=*/true);
    group._tapSound = _tapSound;
    group.SetupTapAnimation();
    group.SetupEatingAnimation();
    group.PlayGroupIdleAnimation();
  }
}

void Game30Controller::OnCreate() {
  // Set before any item can float, because the callbacks in SetupIteration reach the controller
  // through it.
  Instance = this;
  isRabbitFirst = Random::Range(0, 10) % 2 == 0;
  currentIterationIndex = isRabbitFirst ? 0 : 1;
  Current().InitSetup(true);
  Other().InitSetup(false);
}

void Game30Controller::OnStart() {
  BlockTouch(true);
  Run(StartGame());
}

Routine Game30Controller::StartGame() {
  co_await Seconds(kStartDelay);
  SetupItems();
  Run(StartNewIteration());
}

void Game30Controller::SetupItems() {
  for (auto& sitting : game30IterationObjects) {
    for (std::size_t k = 0; k < sitting.items.size(); ++k) {
      CommonDraggableElement& item = *sitting.items[k];
      // Serving is a chain: the item shrinks to nothing, and only then does its group eat. The
      // group is held by reference, so the list of groups must not grow or shrink after this.
      item.actionWhenPlaced = [&item, &group = sitting.skeletonGroups.at(k)] {
        item.Scale(0, kServingDuration, [&group] { group.PlayEatingAnimation(); });
      };
    }
  }
}

Routine Game30Controller::StartNewIteration() {
  // Still 0 for the sitting that opens the game, which therefore starts without the delay, the
  // sound or the scaling in.
  const bool isSecond = completedIterations > 0;
  if (isSecond) {
    co_await Seconds(kSecondSittingDelay);
    Current().EnableButtons(true);
    PlayItemAppearSound();
  }
  Other().EnableButtons(false);
  Current().SetupIteration(/*instantiateItems=*/isSecond, spawnDuraton);
  BlockTouch(false);
  StartHint();
}

void Game30Controller::CheckForComplete(CommonDraggableElement& item) {
  // The group that has been served no longer answers to taps. This must come before the index
  // moves on, or it would reach into the other sitting.
  Current().skeletonGroups.at(item.Object().SiblingIndex()).DisableTapButton();
  if (++completedItems < totalItems) return;

  if (++completedIterations == totalIterations) {
    Run(FinishGame());
    return;
  }
  // From 0 it steps to 1, from 1 back to 0, so the sitting that was not drawn first comes next.
  currentIterationIndex += isRabbitFirst ? 1 : -1;
  completedItems = 0;
  Run(StartNewIteration());
}

Routine Game30Controller::FinishGame() { return _finalPopUp->FinishAfter(kFinishDelay); }

void Game30Controller::PlayFloatingAnimation(CommonDraggableElement& item) {
  const int index = item.Object().SiblingIndex();
  Log::Info("{}", item.Object().Name());
  Log::Info("hello {} {}", index, currentIterationIndex);
  Floater(index).StartAnimating();
}

void Game30Controller::StopFloatingAnimation(int itemIndex) { Floater(itemIndex).StopFloating(); }

Game30ItemFloatingAnimation& Game30Controller::Floater(int itemIndex) const {
  // The floaters of both sittings lie in one list, sitting after sitting. If a sitting had 3
  // items, item 2 of sitting 1 would be at 1 * 3 + 2 = 5.
  return *_floatingItems.at(currentIterationIndex * totalItems + itemIndex);
}

void Game30Controller::EnableShadow(CommonDraggableElement& item) {
  // Floating waits for the shadow to be complete. A new grab before that kills the tween, and the
  // callback with it.
  ShowShadow(*Current()._itemShadows.at(item.Object().SiblingIndex()), true,
             [self = Ref(*this), item = Ref(item)] { self->PlayFloatingAnimation(*item); });
}

void Game30Controller::DisableShadow(CommonDraggableElement& item) {
  const int index = item.Object().SiblingIndex();
  StopFloatingAnimation(index);
  ShowShadow(*Current()._itemShadows.at(index), false);
}

void Game30Controller::BlockTouch(bool isBlocked) { _game30DragAndDrop->BlockTouch(isBlocked); }

void Game30Controller::PlaySound(AudioClip clip) { CommonAudioController::PlaySound(clip); }

void Game30DragAndDrop::CustomActionWhenPointerDown() {
  // The item is already known as the touched one here, and its shadow goes before the hint is
  // stopped.
  _game30Controller->DisableShadow(*touchedDraggableElement);
  _game30Controller->StopHint();
}

void Game30DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  // A served item cannot be picked up again, so it is counted only once.
  item.SetTouchable(false);
  _game30Controller->StartHint();
  _game30Controller->CheckForComplete(item);
}

void Game30DragAndDrop::CustomActionWhenReturnToBackCompleted(Item& item) {
  _game30Controller->EnableShadow(item);
  _game30Controller->StartHint();
}

}  // namespace Korrelo::Lumeta
