/*
 * Launches the app for a test, either as it is or into a scene built by the test, and gets it past
 * the parental gate.
 */
#include "tests/support/app_test.h"

#include "launcher/launch.h"
#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {

AppTest::AppTest() { RegisterScenes(); }

void AppTest::Launch(const RunOptions& options) {
  Configure(options);
  Lumeta::Launch(options.scene);
  if (!options.scene.empty()) AdvanceUntilScene(options.scene, 1s);
}

Scene& AppTest::LaunchInto(Scenes::Builder build, RunOptions options) {
  if (options.scene.empty()) options.scene = "Test";
  // The builder has to be registered before the launch, which is given only the scene's name.
  Scenes::Register(options.scene, std::move(build));
  Launch(options);
  return Scenes::Active();
}

int AppTest::GateAnswer() const {
  // Digits 1, 2 and 3, 4 make 12 + 34 = 46, so PassTheGate taps 4 and then 6.
  return std::stoi(Seen("GateLeftTens").text + Seen("GateLeftUnits").text) +
         std::stoi(Seen("GateRightTens").text + Seen("GateRightUnits").text);
}

void AppTest::PassTheGate() {
  AdvanceUntil(ParentalGateMath::IsShown, 2s);
  Advance(800ms);
  for (const char digit : std::to_string(GateAnswer())) Tap(std::string("GateKeys/") + digit);
  AdvanceUntil([] { return !ParentalGateMath::IsShown(); }, 2s);
}

}  // namespace Korrelo::Lumeta
