#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

// The lists in which a scene tells the runner what its game is made of.
namespace Korrelo::Lumeta {

// The pictures of the items.
class SpriteLoader : public Component {
 public:
  std::vector<Sprite> GameSprites;
};

// One list of pictures for each category.
class ListSpriteLoader : public Component {
 public:
  std::vector<Ref<SpriteLoader>> ListGameSpritesLoaders;
};

// What each item is made from.
class DraggableLoader : public Component {
 public:
  Template GameDraggable;
};

// What post actions put in an item's place, each named as the item's sprite.
class TemplateLoader : public Component {
 public:
  std::vector<Template> GameTemplates;
};

// The previews on the door of the fridge.
class Game9Loader : public Component {
 public:
  std::vector<Sprite> GameSprites;
};

}  // namespace Korrelo::Lumeta
