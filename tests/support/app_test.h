#pragma once

#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {

// The whole app. The device is there before the launch, so a test can first set preferences, files
// and the phone's profile.
class AppTest : public EngineTest {
 protected:
  AppTest();

  // Launch({.scene = "Game_18", .screen = {2048, 1536}}) returns with that scene started; without a
  // scene, at the beginning of the intro.
  void Launch(const RunOptions& options = {});
  // The same into a scene of the test's own, named `options.scene` or else "Test".
  Scene& LaunchInto(Scenes::Builder build, RunOptions options = {});

  // The answer to the sum that the parental gate shows, as a grown-up would read it.
  int GateAnswer() const;
  // Waits for the gate to fly in, and types the answer. Returns when the gate's action has run.
  void PassTheGate();
};

}  // namespace Korrelo::Lumeta
