#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "games/game19/shelf_controller.h"

namespace Korrelo::Lumeta {

// A tile of the shelf. The wanted one flies to the middle of the screen when it is tapped; the
// others shake.
class IngredientChooser : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  Ref<Image> _ingredientImage;
  // While set, it ignores touches.
  bool _isClicked = false;
  Ref<ShelfController> _shelfController;
  Ref<Game19Controller> _game19Controller;
  Ref<RowLayout> _horizontalLayout;
  Ref<UiRect> _selfRectTransform;
  Ref<CustomAudioController> _customAudioController;
  Ref<HintManager> _hintManager;
  Ref<BoxCollider> _collider2D;

  // For onlookers, with whether it was the wanted one.
  Event<bool> Chosen;

  void SetIngredientResources(IngredientType type, Sprite sprite);
  IngredientType GetIngredientType() const { return _ingredientType; }
  bool IsWanted() const;
  void ChangeColliderStatus(bool status);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Routine MoveRightObjectToCenterOfScreen();
  // Plays the sound of the current step.
  void SoundChecker() const;

 private:
  bool IgnoresTouches() const;
  void Shake();

  IngredientType _ingredientType = IngredientType::Flour;
};

}  // namespace Korrelo::Lumeta
