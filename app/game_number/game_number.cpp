/*
 * Reads a game's number out of a scene name.
 */
#include "app/game_number/game_number.h"

#include <charconv>

#include "engine/scene/scenes.h"

namespace Korrelo::Lumeta {

int GameNumberOf(std::string_view sceneName) {
  const std::size_t underscore = sceneName.find('_');
  if (underscore == std::string_view::npos) return -1;
  std::string_view piece = sceneName.substr(underscore + 1);
  piece = piece.substr(0, piece.find('_'));

  int number = -1;
  const char* const end = piece.data() + piece.size();
  // The whole piece must be a number: "Game_12_b" gives 12, "Game_7b" gives -1. An empty piece or
  // one too large for an int leaves the -1.
  return std::from_chars(piece.data(), end, number).ptr == end ? number : -1;
}

int CurrentGameNumber() { return GameNumberOf(Scenes::Active().Name()); }

}  // namespace Korrelo::Lumeta
