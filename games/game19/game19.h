#pragma once

#include "gameplay/ending/final_popup.h"
#include "games/game19/bubbles.h"
#include "games/game19/dish_effects.h"
#include "games/game19/ingredient_chooser.h"

namespace Korrelo::Lumeta {

// A pizza and a burger are cooked, in either order. Each step asks for one thing, and changes the
// dish when its tile has been tapped.
class Game19Controller : public Component {
 public:
  static constexpr int kSteps = 6;

  // The layers of both dishes, their shadows and the rolling pin are inactive and clear at first.

  // The pizza's base: dough, then its rolled stages, then cooked.
  Ref<SpriteRenderer> _centeredImage;
  Ref<SpriteRenderer> _pizzaSauce;
  Ref<SpriteRenderer> _centeredPizzaShadow;
  Ref<SpriteRenderer> _burgerShadow;
  // One for each of the rolling pin's four strokes.
  std::vector<Sprite> _pizzaDoughSpitesToChange;
  std::vector<Sprite> _pizzaShadowSpritesToChange;
  Sprite _cookedPizza;
  // Of a layer's fade, and of a stroke. Below 1.5 s, or the last layer of a burger would run on
  // into the next dish.
  float _fadeInDuration = 0.45f;
  // World heights.
  float _rollerUpPosition = 0;
  float _rollerDownPosition = 0;
  Ref<SpriteRenderer> _rollerPin;
  // The layers still to come, bottom first.
  std::vector<Ref<SpriteRenderer>> _burgerSprites;
  // In the order of the steps. The burger's has the bun first and last.
  Ingredients _pizzaIngredients;
  Ingredients _burgerIngredients;
  std::vector<CookingType> _cookingTypes;
  Ref<ParticlesController> _particlesController;
  Ref<ShelfController> _shelfController;
  Ref<MultipleSpriteHolder> _tomatoController;
  Ref<MultipleSpriteHolder> _salamiController;
  Ref<MultipleSpriteHolder> _cucumberController;
  Ref<MultipleSpriteHolder> _cheeseController;
  Ref<BubbleViewImage> _bubbleViewImage;
  Ref<FinalPopup> _finalPopUp;
  Ref<SceneObject> _readyPizzaParent;
  Ref<SceneObject> _readyBurgerParent;
  std::vector<Ref<IngredientChooser>> _ingredientChoosers;
  Ref<HintManager> _hintManager;

  // For onlookers.
  Event<> StepBegan;
  Event<> DishFinished;

  // The wanted tile has reached the middle of the screen.
  void CheckClickedAnswer();
  // Locks or unlocks every tile, or all but one.
  void ChangeClickStatus(bool status);
  void ChangeClickStatus(bool status, const IngredientChooser& correctIngredient);

  const std::vector<CookingType>& CookingTypes() const { return _cookingTypes; }
  CookingType CurrentDish() const { return _cookingTypes.at(_generalIteration); }
  const Ingredients& GetIterationIngredients() const;
  const Sprite& GetSpriteForBubble() const;
  // The step of the dish, from 1; 0 before the first.
  int GetIteration() const { return _miniIteration; }
  // The index of the dish.
  int GetGeneralIteration() const { return _generalIteration; }

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine StartNextIteration(float delay);
  void CookPizza();
  void CookBurger();
  void FinishDish(SceneObject& dish);
  // Starts the second dish, whichever it is.
  Routine StartBurgerIteration();
  Routine FinishGame(float delayBeforeEnd);

  void FadeSpriteIn(SpriteRenderer& sprite, float duration, bool startNextIteration);
  void ChangeBurgerSpriteWithFade();
  Routine FadeDoughIn(Ref<SpriteRenderer> sprite, float duration);
  Routine MoveRollerUpAndDown(Ref<SpriteRenderer> roller, float up, float down, float moveDuration);
  // To the dough's next stage.
  void ChangeSprite();
  void ChangePizzaToCooked();
  Routine MoveObject(Ref<SceneObject> movableObject, float delayBeforeMove);

  int _generalIteration = 0;
  int _miniIteration = 0;
  int _counterWhileChangingSprite = 0;
};

}  // namespace Korrelo::Lumeta
