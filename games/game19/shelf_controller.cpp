/*
 * Picks three ingredients for the step, spreads them over the tiles and slides the row in and out.
 * ShowIngredient chooses before the row moves in, and the tiles accept touches a moment after it
 * arrives; HideIngredient starts to shut them off before the row leaves. _shelfIsMoving is set for
 * the length of a move and makes the tiles ignore touches.
 */
#include "games/game19/shelf_controller.h"

#include "app/shuffle/shuffle.h"
#include "engine/ui/ui_tween.h"
#include "gameplay/kit/chance.h"
#include "games/game19/game19.h"

namespace Korrelo::Lumeta {
namespace {

IngredientController& TakeOut(Ingredients& list, std::size_t index) {
  // The reference outlives the erase, which drops just the list's entry; the component belongs to
  // the recipe object in the scene.
  IngredientController& taken = *list.at(index);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  return taken;
}

}  // namespace

void CustomShelfDown::MoveShelfIntoScreen(std::function<void()> action) {
  MoveTo(inScreenPos, std::move(action));
}

void CustomShelfDown::MoveShelfOutOfScreen(const std::function<void()>& action) {
  if (action) action();
  MoveTo(outOfScreenPos, {});
}

void CustomShelfDown::MoveTo(float height, std::function<void()> onArrival) {
  _shelfIsMoving = true;
  Run(UiTween::MoveY(*shelf, height, moveDuration)
          .OnComplete([this, onArrival = std::move(onArrival)] {
            if (onArrival) onArrival();
            _shelfIsMoving = false;
          }));
}

Routine ShelfController::ShowIngredient() {
  ChooseIngredient();
  co_await Seconds(0.2f);
  _customAudioController->MoveShelfSound();
  _customShelfDown->MoveShelfIntoScreen(
      [self = Ref(*this)] { self->Run(self->ChangeIngredientsStatus(true, 100)); });
  // Lifts the locks that the last right press put on the other tiles.
  _game19Controller->ChangeClickStatus(false);
}

void ShelfController::HideIngredient() {
  _customShelfDown->MoveShelfOutOfScreen([this] { Run(ChangeIngredientsStatus(false, 0)); });
}

Task<> ShelfController::ChangeIngredientsStatus(bool status, int delay) {
  // The delay is in milliseconds: 100 gives 0.1 s.
  co_await Seconds(static_cast<float>(delay) / 1000);
  for (const auto& tile : _ingredientsOnShelf) tile->ChangeColliderStatus(status);
}

void ShelfController::ChooseIngredient() {
  Ingredients& others = _copiedIngredients = _game19Controller->GetIterationIngredients();
  if (others.empty()) return;

  const int step = _game19Controller->GetIteration();
  _activeIngredient = TakeOut(others, step - 1);
  // A burger begins and ends with a bun, and only one of the two may be offered.
  if (_game19Controller->CurrentDish() == CookingType::Burger) {
    // At step 6 the top bun has been taken and the bottom one is at index 0. At step 1 the bottom
    // bun is gone, five entries are left, and index 4 is the top bun; steps 2 to 5 drop the last
    // entry likewise.
    TakeOut(others, step == Game19Controller::kSteps ? 0 : others.size() - 1);
  }
  const IngredientController& second = GetRandomIngredient(others);
  SetIngredientsInShelf(*_activeIngredient, second, GetRandomIngredient(others));
}

IngredientController& ShelfController::GetRandomIngredient(Ingredients& list) {
  return *TakeRandom(list);
}

void ShelfController::SetIngredientsInShelf(const IngredientController& first,
                                            const IngredientController& second,
                                            const IngredientController& third) {
  // Shuffles the list of tiles, so the wanted ingredient, which fills entry 0, lands on a random
  // one.
  ListExtension::Shuffle(_ingredientsOnShelf);
  std::size_t tile = 0;
  for (const IngredientController* ingredient : {&first, &second, &third}) {
    _ingredientsOnShelf.at(tile++)->SetIngredientResources(ingredient->GetIngredientType(),
                                                           ingredient->GetSpriteForShelf());
  }
  Run(WaitForShelfToMove(1.1f));
}

Routine ShelfController::WaitForShelfToMove(float delay) {
  // Counted from the choice, 0.2 s before the shelf sets off, so the hint is requested 0.9 s after
  // the move begins.
  co_await Seconds(delay);
  for (const auto& tile : _ingredientsOnShelf) {
    if (!tile->IsWanted()) continue;
    _hintManager->ChooseToShowTapHint(tile->Object());
    break;
  }
}

}  // namespace Korrelo::Lumeta
