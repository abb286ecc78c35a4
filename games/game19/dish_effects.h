#pragma once

#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

namespace Korrelo::Lumeta {

// The pieces of one topping.
class MultipleSpriteHolder : public Component {
 public:
  // Inactive and clear at first.
  std::vector<Ref<SpriteRenderer>> _ingredientParts;
  float _fadeDuration = 0.4f;

  void AppearSpriteParts();
};

// The puff of flour.
class ParticlesController : public Component {
 public:
  std::vector<Ref<ParticleEmitter>> _particleSystems;

  Routine TurnOnParticles();
  void SetParticleSettings(bool loop);
  void ChangeActiveStatus(bool active);
};

}  // namespace Korrelo::Lumeta
