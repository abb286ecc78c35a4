/*
 * Scales the harvester in and out and fades in the cart's load; both begin invisible, by zero
 * scale and zero alpha.
 */
#include "games/game17/player_manager.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void Game17PlayerManager::OnCreate() {
  Object().SetScale(0);
  for (const auto& crop : _cartItems) crop->SetAlpha(0);
}

void Game17PlayerManager::ScaleItem(float duration) { Run(Tween::Scale(Object(), 1, duration)); }

void Game17PlayerManager::ShowCartItems() {
  for (const auto& crop : _cartItems) Run(Tween::Fade(*crop, 1, 0.2f));
}

// The task ends only when the shrinking does.
Task<> Game17PlayerManager::HidePlayer(float duration, float delay) {
  co_await Seconds(delay);
  co_await Tween::Scale(Object(), 0, duration);
}

}  // namespace Korrelo::Lumeta
