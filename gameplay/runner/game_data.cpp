/*
 * Turns a JSON object of objects into folders of named floats, or into an empty set when any part
 * fails to parse or convert.
 */
#include "gameplay/runner/game_data.h"

#include <nlohmann/json.hpp>

#include "platform/base/assets.h"
#include "platform/base/faults.h"

namespace Korrelo::Lumeta {

GameData GameData::Load(const std::string& path) {
  try {
    GameData data;
    // A file without content to give becomes empty text, which the parser rejects, so it ends in
    // the same handler as broken JSON.
    const auto document = nlohmann::json::parse(Assets::Read(path + ".json").value_or(""));
    for (const auto& [folderName, values] : document.items()) {
      PropertiesFolder& folder = data.customGameProperties._folders.emplace_back(folderName);
      for (const auto& [name, value] : values.items()) {
        // A string here throws, and the folders already read are dropped too.
        folder._properties.push_back({name, value.get<float>()});
      }
    }
    return data;
  } catch (const nlohmann::json::exception& error) {
    ReportFaultOnce("The game data " + path + " cannot be read: " + error.what());
    return {};
  }
}

}  // namespace Korrelo::Lumeta
