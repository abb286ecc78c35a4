/*
 * Runs the game as a chain of steps. StartNextIteration counts up and sets off the bubble and the
 * shelf; the wanted tile calls CheckClickedAnswer on landing, which changes the dish, and the end
 * of that change or a fixed wait starts the next step. After the sixth step FinishDish either
 * sends the dish away and prepares the second one, or ends the game. Each step may ask for the
 * next one just once, or a step would be skipped.
 */
#include "games/game19/game19.h"

#include "app/input/multi_touch_manager.h"
#include "app/shuffle/shuffle.h"
#include "engine/tween/tween.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kSauceStep = 3;
constexpr Vec2 kFlatDoughShadow{0.04f, -0.37f};
constexpr Vec2 kServed{20, 0};

}  // namespace

// The order drawn here must hold for the whole game, since CurrentDish looks up _generalIteration
// in this list.
void Game19Controller::OnCreate() { ListExtension::Shuffle(_cookingTypes); }

void Game19Controller::OnStart() {
  MultiTouchManager::EnableMultiTouches(true);
  Run(StartNextIteration(0));
}

const Ingredients& Game19Controller::GetIterationIngredients() const {
  return CurrentDish() == CookingType::Burger ? _burgerIngredients : _pizzaIngredients;
}

const Sprite& Game19Controller::GetSpriteForBubble() const {
  // Steps count from 1 and the list from 0. At step 0 the index would be out of range and at()
  // would throw.
  return GetIterationIngredients().at(_miniIteration - 1)->_ingredientSprite;
}

void Game19Controller::ChangeClickStatus(bool status) {
  for (const auto& tile : _ingredientChoosers) tile->_isClicked = status;
}

void Game19Controller::ChangeClickStatus(bool status, const IngredientChooser& correctIngredient) {
  for (const auto& tile : _ingredientChoosers) {
    if (tile.Get() != &correctIngredient) tile->_isClicked = status;
  }
}

Routine Game19Controller::StartNextIteration(float delay) {
  co_await Seconds(delay);
  // Counted up first, because the bubble and the shelf both read the new step. A burger's last
  // layer still calls in after step 6; the count becomes 7 and nothing is shown.
  if (++_miniIteration <= kSteps) {
    Run(_bubbleViewImage->ShowBubble(GetSpriteForBubble(), 0));
    Run(_shelfController->ShowIngredient());
    StepBegan.Raise();
  }
  // The base turns to its cooked picture when the sauce is asked for, not when it is given.
  if (CurrentDish() == CookingType::Pizza && _miniIteration == kSauceStep) ChangePizzaToCooked();
}

void Game19Controller::CheckClickedAnswer() {
  _bubbleViewImage->HideSprite();
  if (CurrentDish() == CookingType::Pizza) {
    CookPizza();
  } else {
    CookBurger();
  }
}

void Game19Controller::CookPizza() {
  switch (_miniIteration) {
    case 1: Run(FadeDoughIn(_centeredImage, _fadeInDuration)); break;
    case 2:
      Run(MoveRollerUpAndDown(_rollerPin, _rollerUpPosition, _rollerDownPosition, _fadeInDuration));
      break;
    case kSauceStep: FadeSpriteIn(*_pizzaSauce, _fadeInDuration, true); break;
    case 4:
      _cheeseController->AppearSpriteParts();
      Run(StartNextIteration(1));
      break;
    case 5:
      _tomatoController->AppearSpriteParts();
      Run(StartNextIteration(1));
      break;
    case kSteps:
      _salamiController->AppearSpriteParts();
      FinishDish(*_readyPizzaParent);
      break;
  }
}

void Game19Controller::CookBurger() {
  if (_miniIteration == 1) FadeSpriteIn(*_burgerShadow, _fadeInDuration, false);
  // The cucumber is a topping and not in _burgerSprites, so its step must not take a layer from
  // that list.
  if (_miniIteration == 4) {
    _cucumberController->AppearSpriteParts();
    Run(StartNextIteration(0.5f));
  } else {
    ChangeBurgerSpriteWithFade();
  }
  if (_miniIteration == kSteps) FinishDish(*_readyBurgerParent);
}

void Game19Controller::FinishDish(SceneObject& dish) {
  if (_generalIteration == 0) {
    Run(MoveObject(dish, 1));
    Run(StartBurgerIteration());
  } else {
    Run(FinishGame(0.5f));
  }
  DishFinished.Raise();
}

Routine Game19Controller::StartBurgerIteration() {
  // The served dish waits 1 s and moves for 1 s, so the switch comes as it arrives. A burger's
  // last layer reports in earlier, at 0.45 + 0.5 = 0.95 s, and its count of 7 is then reset to 0.
  co_await Seconds(2);
  _generalIteration = 1;
  _miniIteration = 0;
  co_await Seconds(0.25f);
  Run(StartNextIteration(0));
}

Routine Game19Controller::FinishGame(float delayBeforeEnd) {
  co_await Seconds(delayBeforeEnd);
  _hintManager->StopHint();
  Log::Info("GAME FINISHED");
  _finalPopUp->StartPopup();
}

void Game19Controller::FadeSpriteIn(SpriteRenderer& sprite, float duration,
                                    bool startNextIteration) {
  sprite.Object().SetActive(true);
  Run(Tween::Fade(sprite, 1, duration).OnComplete([this, startNextIteration] {
    if (startNextIteration) Run(StartNextIteration(0.5f));
  }));
}

void Game19Controller::ChangeBurgerSpriteWithFade() {
  FadeSpriteIn(*_burgerSprites.at(0), _fadeInDuration, true);
  _burgerSprites.erase(_burgerSprites.begin());
}

Routine Game19Controller::FadeDoughIn(Ref<SpriteRenderer> sprite, float duration) {
  Run(_particlesController->TurnOnParticles());
  co_await Seconds(1);
  FadeSpriteIn(*sprite, duration, true);
  // Passes false, as the dough above already starts the next step.
  FadeSpriteIn(*_centeredPizzaShadow, duration, false);
}

Routine Game19Controller::MoveRollerUpAndDown(Ref<SpriteRenderer> roller, float up, float down,
                                              float moveDuration) {
  FadeSpriteIn(*roller, 0.25f, false);
  co_await Seconds(0.25f);
  // Each stroke shows one more stage, so the strokes and both picture lists must number four. At
  // 0.45 s a stroke the pin works for 1.8 s, then fades during a last upward move that changes no
  // picture.
  for (const float height : {up, down, up, down}) {
    Run(Tween::MoveY(roller->Object(), height, moveDuration).OnComplete([this] {
      ChangeSprite();
    }));
    co_await Seconds(moveDuration);
  }
  Run(Tween::MoveY(roller->Object(), up, moveDuration));
  co_await Tween::Fade(*roller, 0, moveDuration);
  roller->Object().SetActive(false);
  Run(StartNextIteration(0));
}

void Game19Controller::ChangeSprite() {
  _centeredImage->SetSprite(_pizzaDoughSpitesToChange.at(_counterWhileChangingSprite));
  _centeredPizzaShadow->SetSprite(_pizzaShadowSpritesToChange.at(_counterWhileChangingSprite));
  if (++_counterWhileChangingSprite == 2) {
    _centeredPizzaShadow->Object().SetPosition(kFlatDoughShadow);
  }
}

void Game19Controller::ChangePizzaToCooked() {
  Log::Info("Changing Image to Cooked");
  _centeredImage->SetSprite(_cookedPizza);
}

Routine Game19Controller::MoveObject(Ref<SceneObject> movableObject, float delayBeforeMove) {
  co_await Seconds(delayBeforeMove);
  Run(Tween::Move(*movableObject, kServed, 1).Eased(Ease::InOutBack));
}

}  // namespace Korrelo::Lumeta
