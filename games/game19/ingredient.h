/*
 * Describes one step of a recipe: its type tells the wanted tile from the others, and its picture
 * serves both bubble and tile. A type may occur twice, as the burger's bun does, so it does not
 * identify a step.
 */
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

enum class CookingType { Pizza, Burger };

enum class IngredientType {
  Flour,
  Roller,
  Sauce,
  Cheese,
  Tomato,
  Salami,
  Bun,
  Lettuce,
  Meat,
  Cucumber,
  Ketchup
};

// What one step of a recipe asks for.
class IngredientController : public Component {
 public:
  Sprite _ingredientSprite;
  IngredientType _ingredientType = IngredientType::Flour;

  IngredientType GetIngredientType() const { return _ingredientType; }
  const Sprite& GetSpriteForShelf() const { return _ingredientSprite; }
};

using Ingredients = std::vector<Ref<IngredientController>>;

}  // namespace Korrelo::Lumeta
