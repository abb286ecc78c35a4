/*
 * Drives one plant's skeleton through its clips and, at harvest, sends its crop pictures to a
 * target. The crops are hidden at the start, and the first growing call has to come before the
 * second, since it alone undoes the zero scale set on creation.
 */
#include "games/game17/plant_manager.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kJumpHeight = 1.5f;
constexpr float kJumpDuration = 0.5f;
constexpr float kFadeDuration = 0.2f;

}  // namespace

void Game17PlantManager::OnStart() {
  for (const auto& crop : _items) crop->Object().SetActive(false);
  _plant->Play("disappear");
}

void Game17PlantManager::PlayFirstGrowingAnimation() {
  _plant->Object().SetScale(1);
  _plant->Play("sprout-1");
  _plant->Queue("sprout-1-1", /*loop=*/true);
}

void Game17PlantManager::PlaySecondGrowingAnimation() {
  _plant->Play("sprout-2");
  _plant->Queue("sprout-2-2", /*loop=*/true);
  for (const char* stage : {"sprout-3", "sprout-3-3", "sprout-4"}) _plant->Queue(stage);
  _plant->Queue("sprout-4-4", /*loop=*/true);
}

void Game17PlantManager::GatherItems(Vec2 target, const std::function<void()>& onComplete) {
  if (_disabled) return;
  _plant->Play("action");
  for (const auto& crop : _items) {
    crop->Object().SetActive(true);
    // Each crop runs its own sequence, so the callback comes as that crop lands, before it fades:
    // two crops give two calls.
    Run(Sequence()
            .Append(Tween::Jump(crop->Object(), target, kJumpHeight, 1, kJumpDuration))
            .AppendCallback(onComplete)
            .Append(Tween::Fade(*crop, 0, kFadeDuration)));
  }
}

void Game17PlantManager::Disable() {
  _plant->Object().SetActive(false);
  _disabled = true;
}

}  // namespace Korrelo::Lumeta
