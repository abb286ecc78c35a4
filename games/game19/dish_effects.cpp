/*
 * Brings in the pieces of a topping all at once and runs the flour emitters for six seconds in
 * total.
 */
#include "games/game19/dish_effects.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void MultipleSpriteHolder::AppearSpriteParts() {
  for (const auto& part : _ingredientParts) {
    part->Object().SetActive(true);
    Run(Tween::Fade(*part, 1, _fadeDuration));
  }
}

Routine ParticlesController::TurnOnParticles() {
  ChangeActiveStatus(true);
  co_await Seconds(1);
  // Looping ends here, but the emitters stay active for a while, as switching them off now could
  // cut particles short.
  SetParticleSettings(/*loop=*/false);
  co_await Seconds(5);
  ChangeActiveStatus(false);
}

void ParticlesController::SetParticleSettings(bool loop) {
  for (const auto& emitter : _particleSystems) emitter->settings.loop = loop;
}

void ParticlesController::ChangeActiveStatus(bool active) {
  for (const auto& emitter : _particleSystems) emitter->Object().SetActive(active);
}

}  // namespace Korrelo::Lumeta
