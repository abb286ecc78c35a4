/*
 * Deals rounds with up to four wanted cards, taken from _cards, and up to four of other kinds,
 * picked from the full copy of the deck in _clonnedCards. StartIteration lays the cards out and
 * opens play, CountStep counts correct drops, and ChangeIteration clears up and starts the next
 * round or the ending. _iterationCount selects the round behind WantedElements, so it may advance
 * only after the slots have been cleared.
 */
#include "games/game23/game23.h"

#include <algorithm>

#include "app/shuffle/shuffle.h"
#include "app/sound/common_audio_controller.h"
#include "engine/tween/tween.h"
#include "gameplay/kit/chance.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

void ShowShadow(CommonDraggableElement& card, bool shown) {
  card.Object().Child(0).SetActive(shown);
}

}  // namespace

void Game23Controller::OnStart() {
  Run(StartIteration(_delayStartGameIteration));
  _dragAndDropController->slots = _slots;
}

Routine Game23Controller::StartIteration(float delay) {
  _dragAndDropController->BlockTouch(true);
  co_await Seconds(delay);

  // The reference is held across a wait, so _iterations must not grow meanwhile.
  Game23::Iteration& iteration = _iterations.at(_iterationCount);
  DrawWantedCards(iteration);
  AddWrongCards(iteration.GetIterationCards());
  LayOutCards();
  _cardObjectives->ShowObjectives(iteration.GetIterationCards());
  co_await Seconds(_cardObjectives->FinalScaleDuration());

  CommonAudioController::PlaySound(_spawnSound);
  for (const auto& card : _draggableElements) {
    card->ScaleToInitValue(_draggableScaleDuration, _scaleEase);
  }
  co_await Seconds(_draggableScaleDuration);

  for (const auto& card : _draggableElements) card->SetTouchable(true);
  // Slots are paired before touch opens, or a quick drop would find no target.
  _slotsManager->SetSlots();
  _dragAndDropController->BlockTouch(false);
  StartHint();
}

void Game23Controller::DrawWantedCards(Game23::Iteration& iteration) {
  for (std::size_t i = 0; i < s_numberOfCardsPerIteration && !_cards.empty(); ++i) {
    iteration.SetIterationCards(*TakeRandom(_cards));
  }
  // Copied, so the wrong cards appended later do not enter the round's wanted list, whose size
  // CountStep compares with.
  _draggableElements = iteration.SetDraggableElements();
}

void Game23Controller::AddWrongCards(const Cards& wanted) {
  _wrongDraggableElements.clear();
  _wrongDraggableParent->SetLocalPosition({0, 0});
  for (const auto& card : _clonnedCards) {
    if (_wrongDraggableElements.size() == s_numberOfCardsPerIteration) break;
    const auto isSameKind = [&](const auto& other) {
      return other->GetCardType() == card->GetCardType();
    };
    // Compared by kind, so a duplicate of a wanted card is not dealt as a wrong one.
    if (std::ranges::any_of(wanted, isSameKind)) continue;
    _draggableElements.emplace_back(card->GetDraggableElement());
    _wrongDraggableElements.emplace_back(card->GetDraggableElement());
    card->Object().SetParent(*_wrongDraggableParent, Keep::LocalPose);
  }
}

void Game23Controller::LayOutCards() {
  if (_shuffleDraggables) ListExtension::Shuffle(_draggableElements);
  for (std::size_t i = 0; i < _draggableElements.size(); ++i) {
    CommonDraggableElement& card = *_draggableElements[i];
    const SceneObject& place = *_spawnPositions.at(i);
    card.Object().SetPosition(place.Position());
    card.Object().SetRotation(place.Rotation());
    card.SetInitPosition(place.Position());
    card.SetInitRotation(place.Rotation());
    card.SetObjectLayerWhenDefaultState();
  }
}

// With four wanted cards, the first three drops return early and the fourth ends the round.
void Game23Controller::CountStep() {
  // Not the number of slots: a short deck leaves some of them without a card.
  if (++_completedSteps != std::ssize(WantedElements())) return;
  _dragAndDropController->BlockTouch(true);
  Run(ChangeIteration(s_defaultDuration));
}

Routine Game23Controller::ChangeIteration(float delay) {
  co_await Seconds(delay);
  _cardObjectives->HideObjectives();
  for (const auto& card : WantedElements()) card->Scale(0, s_defaultDuration, kDefaultEase);
  _slotsManager->ClearSlots();
  // Done before MoveOut, so that no tween of a held or returning card goes on against the move.
  for (const auto& card : _wrongDraggableElements) _dragAndDropController->Withdraw(*card);
  _moveGameElement->MoveOut();
  // Gives the wanted cards' shrinking, which lasts the same 0.5 s, time to end before the shadows
  // come back.
  co_await Seconds(delay);

  for (const auto& card : _draggableElements) {
    card->SetAsNotInstalled();
    ShowShadow(*card, true);
  }
  for (const auto& card : _wrongDraggableElements) {
    card->Object().SetParent(*_itemsDraggableParent);
    card->Scale(0, s_dontWait, kDefaultEase);
  }
  _completedSteps = s_reset;
  ++_iterationCount;

  // An exhausted deck ends the game early: six cards fill one round of four and one of two,
  // however many rounds are listed.
  if (HasRoundsLeft() && !_cards.empty()) {
    Run(StartIteration(_delayStartGameIteration));
  } else {
    RoundsOver.Raise();
    Run(_finalPopUpCanvas->FinishAfter(_delayBeforeFinish));
  }
}

const DraggableElements& Game23Controller::WantedElements() const {
  return _iterations.at(_iterationCount).GetDraggableElements();
}

void Game23Controller::StartHint() {
  if (HasRoundsLeft()) _hintManager->ChooseToShowDragHint(WantedElements());
}

void Game23Controller::SetTouchEnabled(bool isBlocked) {
  _dragAndDropController->BlockTouch(isBlocked);
}

void SlotsManager::SetSlots() {
  PairWithSlots(_game23Controller->WantedElements(), _game23Controller->GetSlots());
}

void SlotsManager::ClearSlots() {
  for (const auto& card : _game23Controller->WantedElements()) {
    // A card wanted now can come back later as a wrong one and must not keep its slot.
    card->slotObjects.clear();
    card->finalTransform = nullptr;
  }
}

void Game23DragAndDrop::Withdraw(Item& card) {
  if (touchedDraggableElement.Get() == &card) {
    touchedDraggableElement = nullptr;
    touchedObject = nullptr;
  }
  // With the tweens killed, the flight home is not left to finish, so isReturning is reset by
  // hand.
  KillTweens(card.Object());
  card.isReturning = false;
  card.SetAsNotInstalled();
  card.SetTouchable(false);
}

void Game23DragAndDrop::CustomActionWhenDrag() { ShowShadow(*touchedDraggableElement, false); }

void Game23DragAndDrop::CustomActionWhenReturnToBackCompleted(Item& card) {
  ShowShadow(card, true);
  _game23Controller->StartHint();
}

void Game23DragAndDrop::CustomActionWhenObjectPutInPlace(Item& card, SceneObject& slot) {
  card.SetTouchable(false);
  _game23Controller->StartHint();
  _game23Controller->CountStep();
  // Slots are siblings in the order of the objectives, so a drop in the third slot, index 2,
  // pulses objective 2.
  _cardObjectives->Pulse(slot.SiblingIndex());
}

void Game23DragAndDrop::StartDragDrop() { Log::Info("StartDragDrop"); }

}  // namespace Korrelo::Lumeta
