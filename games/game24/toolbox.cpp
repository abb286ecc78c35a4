#include "games/game24/toolbox.h"

#include <algorithm>

#include "engine/core/time.h"
#include "gameplay/kit/scenery.h"
#include "games/game24/game24_controller.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kBoxOrder = Order::kShelf;
constexpr float kHollowScale = 1.05f;
// The wall of a hollow is in the shade of the foam above and to the left of it.
constexpr Vec2 kWallOffset{-0.04f, 0.05f};
constexpr float kFadesPerSecond = 3;

}  // namespace

void Hollows::Add(const Sprite& part, Vec2 position) {
  const Sprite shape = part.WithLook(Look::Silhouette);
  const auto add = [&](Vec2 at, std::uint32_t colour, int order) {
    SpriteRenderer& hollow = AddPicture(Object(), shape, at, order, kHollowScale);
    hollow.Object().SetName(part.Name() + "-hollow");
    hollow.SetColor(Color::Hex(colour));
    hollow.SetAlpha(0);
    _shapes.push_back(hollow);
  };
  add(position + kWallOffset, 0xE2C096, kBoxOrder + 1);
  add(position, 0xF3D9B1, kBoxOrder + 2);
}

void Hollows::OnUpdate() {
  // The last toy's stay when the game is over.
  const BaseSkeletonGame* current = game->SkeletonGame();
  _isShown = current == stage.Get() || (!current && _isShown);
  const float step = (_isShown ? 1 : -1) * kFadesPerSecond * Time::Delta();
  for (const auto& shape : _shapes) shape->SetAlpha(std::clamp(shape->Alpha() + step, 0.0f, 1.0f));
}

SceneObject& AddToolbox(SceneObject& parent, Vec2 position) {
  return AddPicture(parent, "game24/tray", position, kBoxOrder).Object();
}

}  // namespace Korrelo::Lumeta
