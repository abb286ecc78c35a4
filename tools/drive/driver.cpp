/*
 * Runs the engine on a virtual clock, one frame at a time. Step moves the clock, runs the frame,
 * waits for workers and network, and only then calls afterFrame and looks for a quit. Send and
 * SendTogether put events into the headless window and step once, so that events sent together
 * arrive in one frame.
 */
#include "tools/drive/driver.h"

#include <algorithm>
#include <fstream>

#include "engine/async/worker.h"
#include "engine/device/application.h"
#include "engine/loop/engine.h"
#include "engine/render/rendering.h"
#include "platform/desktop/desktop_device.h"

namespace Korrelo {
namespace {

constexpr std::chrono::duration<double> kFrame(1.0 / Driver::kFramesPerSecond);

}  // namespace

Driver::Driver(const RunOptions& options) : _clock(options.seed), _window(options.screen) {
  if (options.dpi) _window.SetDpi(*options.dpi);
  _device =
      std::make_unique<DesktopDevice>(options, _clock, _window, DesktopDevice::Audience::None);
  Engine::Start();
}

Driver::~Driver() { Quit(); }

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames && !_hasQuit; ++frame) {
    _clock.Advance(kFrame);
    _runFrame ? _runFrame() : Engine::RunFrame(kFrame.count(), Engine::Drawing::Skip);
    Workers::WaitUntilIdle();
    _device->services.GetThread().CatchUp();
    WaitForNetwork();
    if (afterFrame) afterFrame();
    if (Engine::IsClosing() || Application::IsQuitRequested()) Quit();
  }
}

void Driver::Send(const WindowEvent& event) { SendTogether({event}); }

void Driver::SendTogether(const std::vector<WindowEvent>& events) {
  if (_hasQuit) return;
  for (const WindowEvent& event : events) _window.Inject(event);
  _eventsSent += static_cast<int>(events.size());
  Step();
}

void Driver::WaitForNetwork() {
  const auto pace = std::chrono::ceil<std::chrono::milliseconds>(kFrame);
  // The pace is 16.7 ms rounded up to 17. With a patience of 2000, a stalled request is first
  // waited for that long and then 17 ms a frame, until a wait finds the network idle.
  const auto limit = _isNetworkStalled ? std::min(pace, _patience) : _patience;
  _isNetworkStalled = !_device->http.WaitUntilIdle(limit);
}

void Driver::Quit() {
  // The destructor calls this too, so a second call must do nothing.
  if (std::exchange(_hasQuit, true)) return;
  Engine::Stop();
  _device->preferences.Flush();
}

bool Driver::SaveScreenshot(const std::string& file) {
  const std::string png = Rendering::Capture().EncodePng();
  if (png.empty()) return false;
  std::ofstream out(file, std::ios::binary);
  out << png;
  // Closed before the check, so that a failure to write out the buffer is seen.
  out.close();
  return out.good();
}

}  // namespace Korrelo
