#pragma once

#include <string_view>

namespace Korrelo::Lumeta {

// 7 for "Game_7": the integer that follows the first underscore, or -1 when there is none.
int GameNumberOf(std::string_view sceneName);
// That of the active scene.
int CurrentGameNumber();

}  // namespace Korrelo::Lumeta
