/*
 * Look-ups that keep no state of their own: each call searches the game data or the loader it is
 * given. The shorter property getters only choose a folder name and leave the search, and the
 * reporting of faults, to GetPropertyValue. The look-ups of a single template or sprite take the
 * first exact match, while GetSprites filters a copy of the whole list.
 */
#include "gameplay/runner/resources_getter.h"

#include <algorithm>

#include "app/sound/sfx_data.h"
#include "gameplay/runner/game_manager.h"
#include "gameplay/runner/names.h"
#include "platform/base/faults.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta::ResourcesGetter {

Lumeta::GameData GameData() { return Lumeta::GameData::Load("GameData"); }

const Lumeta::SFXData& SFXData() { return Lumeta::SFXData::Shipped(); }

float GetPropertyValue(std::string_view folderName, std::string_view propertyName) {
  // Held by value because the GameData made here is gone at the end of this statement, while both
  // searches below still point into the folders.
  const std::vector<PropertiesFolder> folders = GameData().GameProperties()._folders;
  const auto folder = std::ranges::find(folders, folderName, &PropertiesFolder::name);
  if (folder == folders.end()) {
    ReportFault("Property folder was not found. Check the naming of arguments.");
    return 0;
  }
  const auto property = std::ranges::find(folder->_properties, propertyName, &CustomProperty::name);
  if (property == folder->_properties.end()) {
    ReportFault("Custom Property was not found. Check the naming of arguments.");
    return 0;
  }
  return property->value;
}

float GetCurrentGamePropertyValue(std::string_view propertyName) {
  // The folder name is built from the current game, so game 9 reads from "Game-9".
  return GetPropertyValue(fmt::format("Game-{}", GameManager::GetCurrentGame()), propertyName);
}

float GetGeneralPropertyValue(std::string_view propertyName) {
  return GetPropertyValue("General", propertyName);
}

std::vector<Sprite> GetSprites(std::string_view categoryName, const SpriteLoader& loader) {
  // An empty list is only logged; the call goes on and gives back an empty vector.
  if (loader.GameSprites.empty()) Log::Error("Error in GetSprites!");
  const bool exact = !DigitsIn(categoryName).empty();
  std::vector<Sprite> sprites = loader.GameSprites;
  // The erasing works on a copy, so the loader keeps its full list, and what is left stays in the
  // loader's order. With "toy" both "Toy-1" and "toy-10" stay; with "TOY-1" only "Toy-1" does.
  std::erase_if(sprites, [&](const Sprite& sprite) {
    return exact ? Lowered(sprite.Name()) != Lowered(categoryName)
                 : !ContainsIgnoringCase(sprite.Name(), categoryName);
  });
  return sprites;
}

const std::vector<Sprite>& GetSprites(const SpriteLoader& loader) { return loader.GameSprites; }

Template GetDraggableTemplate(const DraggableLoader& loader) {
  if (!loader.GameDraggable) ReportFault("The scene has no template for its items");
  return loader.GameDraggable;
}

Template GetGameTemplate(std::string_view name, const TemplateLoader& loader) {
  // Unlike GetSprites, this compares the letter case too, so "Box" does not find "box".
  const auto match = std::ranges::find(loader.GameTemplates, name, &Template::name);
  return match == loader.GameTemplates.end() ? Template() : *match;
}

Sprite GetOtherSprite(std::string_view name, const Game9Loader& loader) {
  const auto match = std::ranges::find(loader.GameSprites, name, &Sprite::Name);
  return match == loader.GameSprites.end() ? Sprite() : *match;
}

}  // namespace Korrelo::Lumeta::ResourcesGetter
