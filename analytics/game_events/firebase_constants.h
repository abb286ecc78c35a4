#pragma once

#include <map>
#include <string_view>

namespace Korrelo::Lumeta {

struct FirebaseConstants {
  static constexpr std::string_view kFinishGame = "finish_game";
  static constexpr std::string_view kGameCompleted = "game_completed";
  static constexpr std::string_view kGameExit = "game_exit";

  // From a game's scene to the name under which it is reported.
  static const std::map<std::string_view, std::string_view>& SceneDictionary();
};

}  // namespace Korrelo::Lumeta
