/*
 * Describes the game's particle effects without playing any. Puff wraps its settings in a named
 * template, which ParticlesSpawner instantiates afresh for each cloud. Glitter and Tea give bare
 * settings for emitters that stand in the scene from the start, so they have playOnEnable off and
 * wait for a Play call.
 */
#include "games/game10/effects.h"

#include "app/palette/palette.h"
#include "gameplay/kit/orders.h"

namespace Korrelo::Lumeta::Game10 {

// Count, area and particle size all grow with `size`: 4.5 gives a burst of 36 over an area of
// 3.15, and 2 gives 16 over 1.4. Each cloud removes itself when done.
VFXHandler Puff(const std::string& name, Color color, float size) {
  const Color pastel = Lerp(color, kWhite, 0.55f);
  const ParticleSettings settings{.sprites = {"particles/puff"},
                                  .colors = {kWhite, kWhite, pastel},
                                  .burst = static_cast<int>(8 * size),
                                  .duration = 0.1f,
                                  .destroyWhenDone = true,
                                  .area = Vec2(size * 0.7f),
                                  .speed = {1, 3},
                                  .lifetime = {0.5f, 0.8f},
                                  .drag = 3,
                                  .spin = {-90, 90},
                                  .size = {size * 0.3f, size * 0.5f},
                                  .endScale = 0.3f,
                                  .growIn = 0.03f};
  // Captures by value, because the template builds its object long after this function has
  // returned.
  const auto build = [=](SceneObject& puff) {
    puff.Add<ParticleEmitter>(settings, Order::kSparkle);
  };
  return {name, {name + "-puff", build}};
}

ParticleSettings Glitter(Color color) {
  return {.sprites = {"particles/sparkle", "particles/star", "particles/heart"},
          .colors = {Palette::kYellow, kWhite, color},
          .rate = 9,
          .duration = 2.2f,
          .playOnEnable = false,
          .area = {5.5f, 3.5f},
          .direction = {70, 110},
          .speed = {0.5f, 1.2f},
          .spin = {-40, 40},
          .size = {0.3f, 0.55f},
          .growIn = 0.3f};
}

// The narrow direction and speed ranges keep the drops in one thin stream. Only the lifetime ends
// their fall, so a change to speed or gravity needs a new lifetime too.
ParticleSettings Tea() {
  return {.sprites = {"game10/tea"},
          .colors = {kWhite},
          .rate = 120,
          .duration = 1.1f,
          .playOnEnable = false,
          .direction = {31, 33},
          .speed = {3.3f, 3.4f},
          .lifetime = 0.63f,
          .gravity = {0, -14},
          .size = {0.26f, 0.34f},
          .growIn = 0.02f,
          .fadeOut = 0.02f};
}

}  // namespace Korrelo::Lumeta::Game10
