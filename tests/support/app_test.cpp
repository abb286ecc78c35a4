#include "tests/support/app_test.h"

#include "launcher/launch.h"

namespace Korrelo::Lumeta {

AppTest::AppTest() { RegisterScenes(); }

void AppTest::Launch(const RunOptions& options) {
  Configure(options);
  Lumeta::Launch(options.scene);
  if (!options.scene.empty()) AdvanceUntilScene(options.scene, 1s);
}

Scene& AppTest::LaunchInto(Scenes::Builder build, RunOptions options) {
  if (options.scene.empty()) options.scene = "Test";
  Scenes::Register(options.scene, std::move(build));
  Launch(options);
  return Scenes::Active();
}

}  // namespace Korrelo::Lumeta
