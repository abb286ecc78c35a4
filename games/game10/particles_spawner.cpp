/*
 * Instantiates the first listed effect with the given name at a point, through the one instance
 * that OnCreate has registered.
 */
#include "games/game10/particles_spawner.h"

#include <algorithm>

namespace Korrelo::Lumeta {

void ParticlesSpawner::Spawn(float x, float y, std::string_view name) {
  const auto effect = std::ranges::find(Instance->vfxList, name, &VFXHandler::particleName);
  if (effect != Instance->vfxList.end()) Instantiate(effect->template_, Vec2(x, y));
}

}  // namespace Korrelo::Lumeta
