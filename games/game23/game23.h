#pragma once

#include "engine/core/event.h"
#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "games/game23/card_objectives.h"
#include "games/game23/move_game_element.h"

// Picture cards: each round shows four pictures and deals eight cards, half of which match.
namespace Korrelo::Lumeta {

class Game23DragAndDrop;
class SlotsManager;

class Game23Controller : public Component {
 public:
  AudioClip _spawnSound;
  Ref<Game23DragAndDrop> _dragAndDropController;
  Ref<HintManager> _hintManager;
  Ref<SlotsManager> _slotsManager;
  // On `_wrongDraggableParent`.
  Ref<MoveGameElement> _moveGameElement;
  Ref<CardObjectives> _cardObjectives;
  DraggableElements _draggableElementsToCheck;
  // Those still to be asked for. They start at scale 0, and untouchable.
  Cards _cards;
  std::vector<Game23::Iteration> _iterations;
  // Siblings, in the order of the objectives.
  std::vector<Ref<SceneObject>> _slots;
  std::vector<Ref<SceneObject>> _spawnPositions;
  float _draggableScaleDuration = 0.4f;
  float _delayBeforeFinish = 0.5f;
  float _delayStartGameIteration = 1;
  bool _shuffleDraggables = true;
  // Both lie under the drag-and-drop component, so that it gets the cards' touches.
  Ref<SceneObject> _wrongDraggableParent;
  Ref<SceneObject> _itemsDraggableParent;
  Ease _scaleEase = Ease::OutBack;
  Ref<FinalPopup> _finalPopUpCanvas;
  // Once the last round's cards have gone, as the wait for the pop-up begins.
  Event<> RoundsOver;

  const std::vector<Ref<SceneObject>>& GetSlots() const { return _slots; }
  const std::vector<Game23::Iteration>& GetIterations() const { return _iterations; }
  // The index of the round being played.
  int GetIterationCount() const { return _iterationCount; }
  // The cards that this round asks for. There is no round after the last.
  const DraggableElements& WantedElements() const;

  void SetTouchEnabled(bool isBlocked);
  void StartHint();
  void StopHint() { _hintManager->StopHint(); }
  void CountStep();

 private:
  static constexpr std::size_t s_numberOfCardsPerIteration = 4;
  static constexpr float s_defaultDuration = 0.5f;
  static constexpr float s_dontWait = 0;
  static constexpr int s_reset = 0;

  void OnCreate() override { _clonnedCards = _cards; }
  void OnStart() override;
  bool HasRoundsLeft() const { return _iterationCount < std::ssize(_iterations); }
  Routine StartIteration(float delay);
  void DrawWantedCards(Game23::Iteration& iteration);
  void AddWrongCards(const Cards& wanted);
  void LayOutCards();
  Routine ChangeIteration(float delay);

  // The whole deck.
  Cards _clonnedCards;
  // All that are dealt in this round, and those of them that match no objective.
  DraggableElements _draggableElements;
  DraggableElements _wrongDraggableElements;
  int _completedSteps = 0;
  int _iterationCount = 0;
};

// Ties the cards that a round asks for to the slots, and frees them for later rounds.
class SlotsManager : public Component {
 public:
  Ref<Game23Controller> _game23Controller;

  void SetSlots();
  void ClearSlots();
};

class Game23DragAndDrop : public CustomDragAndDropBase {
 public:
  Ref<Game23Controller> _game23Controller;
  Ref<CardObjectives> _cardObjectives;

  // Takes a card out of play where it is, even if it is held, shaking or flying home.
  void Withdraw(Item& card);

 private:
  void CustomActionWhenPointerDown() override { _game23Controller->StopHint(); }
  void CustomActionWhenDrag() override;
  void CustomActionWhenReturnToBackCompleted(Item& card) override;
  void CustomActionWhenObjectPutInPlace(Item& card, SceneObject& slot) override;
  void StartDragDrop() override;
};

}  // namespace Korrelo::Lumeta
