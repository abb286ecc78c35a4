#pragma once

#include <functional>

#include "engine/ui/ui_rect.h"
#include "gameplay/hints/hint_manager.h"
#include "games/game19/custom_audio_controller.h"
#include "games/game19/ingredient.h"

namespace Korrelo::Lumeta {

class Game19Controller;
class IngredientChooser;

// The panel that slides up from the bottom of the screen.
class CustomShelfDown : public Component {
 public:
  Ref<UiRect> shelf;
  // Anchored heights.
  float outOfScreenPos = 0;
  float inScreenPos = 0;
  float moveDuration = 0.5f;

  // The action runs on arrival.
  void MoveShelfIntoScreen(std::function<void()> action);
  // The action runs before it sets off.
  void MoveShelfOutOfScreen(const std::function<void()>& action);
  bool ShelfMoving() const { return _shelfIsMoving; }

 private:
  void MoveTo(float height, std::function<void()> onArrival);

  bool _shelfIsMoving = false;
};

// Offers three tiles at each step: what is wanted, and two other things of the same dish.
class ShelfController : public Component {
 public:
  Ref<Game19Controller> _game19Controller;
  Ref<Lumeta::CustomShelfDown> _customShelfDown;
  std::vector<Ref<IngredientChooser>> _ingredientsOnShelf;
  Ref<HintManager> _hintManager;
  Ref<CustomAudioController> _customAudioController;

  Routine ShowIngredient();
  void HideIngredient();
  // Makes the tiles touchable or not, after `delay` milliseconds.
  Task<> ChangeIngredientsStatus(bool status, int delay);
  void ChooseIngredient();
  // Takes it out of the list.
  static IngredientController& GetRandomIngredient(Ingredients& list);
  void SetIngredientsInShelf(const IngredientController& first, const IngredientController& second,
                             const IngredientController& third);
  // Then arms the hint.
  Routine WaitForShelfToMove(float delay);

  const Ref<IngredientController>& GetActiveIngredient() const { return _activeIngredient; }
  Lumeta::CustomShelfDown& CustomShelfDown() const { return *_customShelfDown; }

 private:
  Ingredients _copiedIngredients;
  Ref<IngredientController> _activeIngredient;
};

}  // namespace Korrelo::Lumeta
