/*
 * Lets emitters run for set times and compares the number of living particles, the playing state
 * and a few pixels with what rate, lifetime and motion predict.
 */
#include "engine/particles/particle_emitter.h"

#include "tests/engine/render/picture_test.h"

namespace Korrelo {
namespace {

class Particles : public PictureTest {
 protected:
  static ParticleEmitter& Add(ParticleSettings settings) {
    settings.sprites = {"tests/render/block"};
    return Scenes::Active().AddObject("Effect").Add<ParticleEmitter>(settings);
  }
};

TEST_F(Particles, ABurstFliesFromWhereTheEffectWasPutAndThenDestroysIt) {
  // A Ref and not a plain reference, since the object destroys itself and the test must be able to
  // ask afterwards whether it is gone.
  const Ref<ParticleEmitter> emitter = Add({.colors = {kRed},
                                            .burst = 3,
                                            .destroyWhenDone = true,
                                            .direction = 0,
                                            .speed = 2,
                                            .lifetime = 2,
                                            .gravity = {0, -2}});
  // Moved after the emitter was added: the burst has to start from here and not from the origin.
  emitter->Object().SetPosition({-1, 2});
  Advance(1s);
  EXPECT_EQ(emitter->Count(), 3);
  // After 1 s at speed 2 to the right under gravity -2: x = -1 + 2 = 1 and y = 2 - 2 / 2 = 1.
  ExpectColors({{{1, 1}, kRed}, {{-1, 2}, kGreen}});
  Advance(1.1s);
  EXPECT_FALSE(emitter);
}

TEST_F(Particles, ALoopRunsUntilItIsSwitchedOffAndThenEndsItsCycle) {
  ParticleEmitter& emitter =
      Add({.rate = 20, .loop = true, .playOnEnable = false, .lifetime = 0.5f});
  Step(5);
  EXPECT_FALSE(emitter.IsPlaying());

  emitter.Play();
  Advance(2.2s);
  emitter.settings.loop = false;
  Advance(0.7s);
  // 20 a second, each living 0.5 s, makes 10 in the air. At 2.9 s they are still being replaced,
  // although the loop went off at 2.2 s.
  EXPECT_NEAR(emitter.Count(), 10, 1);
  Advance(0.8s);
  EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(Particles, StoppingSparesThoseInTheAirAndDeactivatingDoesNot) {
  ParticleEmitter& emitter = Add({.burst = 5, .rate = 1, .loop = true, .lifetime = 5});
  Step();
  emitter.Stop();
  Advance(2s);
  // No particle has died, as they live 5 s, and the rate of 1 a second has added none since the
  // stop.
  EXPECT_EQ(emitter.Count(), 5);

  emitter.Object().SetActive(false);
  EXPECT_FALSE(emitter.IsPlaying());
  emitter.Object().SetActive(true);
  Step();
  // The old five went with the deactivation and a new burst came: had they survived, there would
  // be 10.
  EXPECT_EQ(emitter.Count(), 5);
}

}  // namespace
}  // namespace Korrelo
