#pragma once

#include <string>
#include <vector>

// The tuning values of games 1 to 15, from assets/GameData.json.
namespace Korrelo::Lumeta {

struct CustomProperty {
  std::string name;
  float value = 0;
};

struct PropertiesFolder {
  std::string name;  // "General", or "Game-" and the game's number.
  std::vector<CustomProperty> _properties;
};

struct CustomGameProperties {
  std::vector<PropertiesFolder> _folders;
};

struct GameData {
  CustomGameProperties customGameProperties;

  const CustomGameProperties& GameProperties() const { return customGameProperties; }

  // A missing or broken file is a fault, and gives no values.
  static GameData Load(const std::string& path);
};

}  // namespace Korrelo::Lumeta
