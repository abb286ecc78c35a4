#include <cstdlib>
#include <stdexcept>

#include "engine/loop/engine.h"
#include "launcher/frame_loop.h"
#include "launcher/launch.h"
#include "launcher/options.h"
#include "platform/base/faults.h"
#include "platform/base/log.h"
#include "platform/desktop/clocks.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_window.h"
#include "platform/device/app_identity.h"

int main(int argc, char** argv) try {
  using namespace Korrelo;

  Lumeta::RegisterScenes();
  const RunOptions options = Lumeta::ReadOptionsOrExit(argc, argv);

  SystemClock clock(options.seed);
  const auto window = OpenDesktopWindow({.title = std::string(AppIdentity::kProductName),
                                         .size = options.screen,
                                         .dpi = options.dpi,
                                         .fullscreen = options.fullscreen});
  DesktopDevice device(options, clock, *window, DesktopDevice::Audience::Person);

  Engine::Start();
  Lumeta::Launch(options.scene);
  Lumeta::RunFrameLoop();
  Engine::Stop();
  Log::Info("The run ended with {} faults", FaultCount());
  return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
  Korrelo::Log::Error("{}", error.what());
  return EXIT_FAILURE;
}
