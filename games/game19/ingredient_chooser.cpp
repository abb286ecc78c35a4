/*
 * Turns a press and release on a tile into an answer. A press locks the other tiles if this one is
 * wanted; the release either flies the tile to the middle, where its landing calls
 * CheckClickedAnswer, or shakes it. The _isClicked flag, a disabled collider and a moving shelf
 * each block touches, and ShowIngredient clears the flag for the next step.
 */
#include "games/game19/ingredient_chooser.h"

#include "engine/ui/ui_tween.h"
#include "gameplay/props/prop_motions.h"
#include "games/game19/game19.h"

namespace Korrelo::Lumeta {
namespace {

// From the top left corner of the row, once the shelf has slid out.
constexpr Vec2 kMiddleOfScreen{540, 540};
constexpr float kPressDuration = 0.1f;

}  // namespace

void IngredientChooser::SetIngredientResources(IngredientType type, Sprite sprite) {
  _ingredientType = type;
  _ingredientImage->SetSprite(std::move(sprite));
  _ingredientImage->SetNativeSize();
}

bool IngredientChooser::IsWanted() const {
  const auto& wanted = _shelfController->GetActiveIngredient();
  // With no active ingredient, no tile is wanted.
  return wanted && wanted->GetIngredientType() == _ingredientType;
}

void IngredientChooser::ChangeColliderStatus(bool status) {
  _ingredientImage->raycastTarget = status;
  _collider2D->SetEnabled(status);
}

// The collider counts too: a release comes to the tile that was pressed, however much later, and
// must not answer a step that is not on offer.
bool IngredientChooser::IgnoresTouches() const {
  return _isClicked || !_collider2D->IsEnabled() ||
         _shelfController->CustomShelfDown().ShelfMoving();
}

void IngredientChooser::OnPointerDown(const PointerEvent&) {
  if (IgnoresTouches()) return;
  _customAudioController->PlayClickSound();
  KillTweens(Object());
  if (!IsWanted()) return;
  // Several touches are allowed at once, so the others are locked from the press on; a second
  // finger could otherwise answer while this tile is held.
  _game19Controller->ChangeClickStatus(true, *this);
  Run(Tween::Scale(Object(), 1.05f, kPressDuration));
}

void IngredientChooser::OnPointerUp(const PointerEvent&) {
  if (IgnoresTouches()) return;
  _isClicked = true;
  Run(Tween::Scale(Object(), 1, kPressDuration));
  if (IsWanted()) {
    ChangeColliderStatus(false);
    _hintManager->StopHint();
    Run(MoveRightObjectToCenterOfScreen());
  } else {
    _hintManager->ResetHint();
    _customAudioController->PlayWrongSound();
    Shake();
  }
  Chosen.Raise(IsWanted());
}

void IngredientChooser::Shake() {
  // The tile stays locked until the wobble ends, then can be tried again.
  Run(PropMotions::Wobble(Object(), 0, -10).OnComplete([this] { _isClicked = false; }));
}

Routine IngredientChooser::MoveRightObjectToCenterOfScreen() {
  // The layout would hold the tile to its place in the row. Switching it on again at the end puts
  // the tile back.
  _horizontalLayout->SetEnabled(false);
  co_await Seconds(0.25f);
  _shelfController->HideIngredient();
  Run(UiTween::Move(*_selfRectTransform, kMiddleOfScreen, 0.5f).OnComplete([this] {
    SoundChecker();
    Run(Tween::Fade(*_ingredientImage, 0, 0.25f));
    _game19Controller->CheckClickedAnswer();
  }));
  // Counted from the start of the flight: 0.5 s to land and 0.25 s to fade leave 0.25 s before the
  // tile turns opaque again.
  co_await Seconds(1);
  _ingredientImage->SetAlpha(1);
  _isClicked = false;
  _horizontalLayout->SetEnabled(true);
}

void IngredientChooser::SoundChecker() const {
  const bool isPizza = _game19Controller->CurrentDish() == CookingType::Pizza;
  const int step = _game19Controller->GetIteration();
  if (step == (isPizza ? 3 : 5)) {
    _customAudioController->PlayLiquidSound();
  } else if (isPizza && step == 1) {
    _customAudioController->PlayPowderSound();
  } else if (isPizza && step == 4) {
    _customAudioController->PlayCheeseSound();
  } else {
    _customAudioController->PlayWhoopSound();
  }
}

}  // namespace Korrelo::Lumeta
