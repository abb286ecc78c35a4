#pragma once

#include <string_view>
#include <vector>

#include "gameplay/runner/game_data.h"
#include "gameplay/runner/loaders.h"

namespace Korrelo::Lumeta {

struct SFXData;

// Look-ups in the game data and in a scene's loaders.
namespace ResourcesGetter {

Lumeta::GameData GameData();
const Lumeta::SFXData& SFXData();

// A value that is not there is a fault, and counts as 0.
float GetPropertyValue(std::string_view folderName, std::string_view propertyName);
float GetCurrentGamePropertyValue(std::string_view propertyName);
float GetGeneralPropertyValue(std::string_view propertyName);

// Those whose names contain the category's, in any letter case. A category with a digit in it must
// be the whole name, so that "toy-1" does not take "toy-10".
std::vector<Sprite> GetSprites(std::string_view categoryName, const SpriteLoader& loader);
const std::vector<Sprite>& GetSprites(const SpriteLoader& loader);

// These give an empty one when there is none.
Template GetDraggableTemplate(const DraggableLoader& loader);
Template GetGameTemplate(std::string_view name, const TemplateLoader& loader);
Sprite GetOtherSprite(std::string_view name, const Game9Loader& loader);

}  // namespace ResourcesGetter
}  // namespace Korrelo::Lumeta
