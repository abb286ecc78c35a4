#pragma once

#include <string_view>

#include "engine/scene/scene.h"
#include "gameplay/ending/final_popup.h"
#include "gameplay/kit/scenery.h"
#include "gameplay/kit/spectators.h"

namespace Korrelo::Lumeta {

struct GameOptions {
  // 28 by 10.8 units.
  std::string_view backdrop;
};

// What every game has: camera, backdrop, touch input, melody and effects, tappable props, the back
// button, the hint's hand, the end-of-game pop-up and the play timer. A game starts from one of the
// kits built on this: those of drag_game_kit.h or runner_kit.h.
struct GameKit {
  // At the origin: the parent of the game's world, and the place for its controller.
  SceneObject& root;
  FinalPopup& popup;
  // Its position is its fingertip.
  SceneObject& hand;
};

GameKit AddGameKit(Scene& scene, const GameOptions& options);

// World units by which a finger may miss an item.
inline constexpr float kItemTouchMargin = 0.35f;

}  // namespace Korrelo::Lumeta
