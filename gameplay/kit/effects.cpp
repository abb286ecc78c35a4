/*
 * Fills a VFXManager with the two particle effects that games call by name, stars and confetti.
 * Each entry pairs its name with a template, whose builder adds an emitter with the stored
 * settings to the object it is given.
 */
#include "gameplay/kit/effects.h"

#include "app/palette/palette.h"
#include "app/widgets/vfx_manager.h"
#include "engine/particles/particle_emitter.h"
#include "gameplay/kit/orders.h"

namespace Korrelo::Lumeta {
namespace {

EffectData Burst(std::string_view name, int order, ParticleSettings settings) {
  // Sets the two values that both effects share, over whatever the caller passed: a short
  // emission, and an object that removes itself when done.
  settings.duration = 0.1f;
  settings.destroyWhenDone = true;
  // Captures by copy, because the builder is called after Burst has returned and its parameters
  // are gone.
  const auto build = [=](SceneObject& object) { object.Add<ParticleEmitter>(settings, order); };
  return {std::string(name), {std::string(name), build}};
}

}  // namespace

void AddEffectsRegistry(SceneObject& object) {
  using namespace Palette;
  // A repeated entry takes a larger part of its list: yellow fills two of the four star colours.
  // Stars at order 120 lie over a held item at 100 and under the hand at 150; confetti at 203 lies
  // over the ending.
  object.Add<VFXManager>().effectsCollection = {
      Burst(kStarsEffect, Order::kSparkle,
            {.sprites = {"particles/star", "particles/sparkle"},
             .colors = {kYellow, kYellow, kWhite, kPink},
             .burst = 12,
             .speed = {4, 7.5f},
             .lifetime = {0.6f, 0.9f},
             .gravity = {0, -2},
             .drag = 3,
             .rotation = {0, 360},
             .spin = {-160, 160},
             .size = {0.35f, 0.6f},
             .endScale = 0.5f}),
      Burst(kConfettiEffect, Order::kEnding + 3,
            {.sprites = {"particles/confetti", "particles/confetti", "particles/star"},
             .colors = {kRed, kYellow, kGreen, kBlue, kPurple, kPink},
             .burst = 28,
             .speed = {3, 9},
             .lifetime = {1, 1.6f},
             .gravity = {0, -6},
             .drag = 2.5f,
             .rotation = {0, 360},
             .spin = {-400, 400},
             .size = {0.25f, 0.42f}}),
  };
}

}  // namespace Korrelo::Lumeta
