/*
 * Runs the app once in a desktop window: it builds the clock, the window and the device, launches
 * the chosen scene, and stays in the frame loop until that returns. The device takes the clock and
 * the window, so both are made before it.
 */
#include "launcher/run.h"

#include "engine/loop/engine.h"
#include "launcher/frame_loop.h"
#include "launcher/launch.h"
#include "platform/base/faults.h"
#include "platform/base/log.h"
#include "platform/desktop/clocks.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_window.h"
#include "platform/device/app_identity.h"

namespace Korrelo::Lumeta {

void RunInWindow(const RunOptions& options, const std::function<void()>& onLaunched) {
  SystemClock clock(options.seed);
  const auto window = OpenDesktopWindow({.title = std::string(AppIdentity::kProductName),
                                         .size = options.screen,
                                         .dpi = options.dpi,
                                         .fullscreen = options.fullscreen});
  DesktopDevice device(options, clock, *window, DesktopDevice::Audience::Person);

  // The engine stops while the device, window and clock still exist, as these locals are destroyed
  // at the closing brace.
  Engine::Start();
  Launch(options.scene);
  onLaunched();
  RunFrameLoop();
  Engine::Stop();
  Log::Info("The run ended with {} faults", FaultCount());
}

}  // namespace Korrelo::Lumeta
