#include "launcher/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/device/application.h"
#include "engine/loop/engine.h"
#include "platform/device/device.h"
#include "platform/device/window.h"

namespace Korrelo::Lumeta {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Enough to notice being shown again, and to see uploads through.
constexpr int kMinimisedFrameRate = 10;

volatile std::sig_atomic_t isAskedToEnd = false;

bool IsOver() { return isAskedToEnd || Engine::IsClosing() || Application::IsQuitRequested(); }

}  // namespace

void RunFrameLoop() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(signal, [](int) { isAskedToEnd = true; });
  }

  const Window& window = *TheDevice().window;
  Stopwatch::time_point previous = Stopwatch::now();
  Stopwatch::time_point due = previous;
  while (!IsOver()) {
    const Stopwatch::time_point now = Stopwatch::now();
    Engine::RunFrame(std::chrono::duration<float>(now - previous).count(),
                     window.IsMinimised() ? Engine::Drawing::Skip : Engine::Drawing::Draw);
    previous = now;

    const int rate =
        window.IsMinimised() ? kMinimisedFrameRate : std::max(Application::TargetFrameRate(), 1);
    // Counted from when the last frame was due, so that oversleeping does not add up; but frames
    // that were missed are not made up for.
    due = std::max(due + Stopwatch::duration(std::chrono::seconds(1)) / rate, Stopwatch::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace Korrelo::Lumeta
