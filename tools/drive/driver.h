#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/clocks.h"
#include "platform/desktop/headless_window.h"
#include "platform/desktop/run_options.h"

namespace Korrelo {

class DesktopDevice;

// The device and the engine without a window or a sound card, on virtual time. Whoever makes one
// then loads a scene, or launches the app. There is one at a time.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit Driver(const RunOptions& options);
  ~Driver();

  std::function<void()> afterFrame;

  // Worker jobs and requests take no virtual time: a frame waits for them. A request that stalls
  // is waited for once; from then on frames pass at no more than their real pace until it ends.
  void Step(int frames = 1);
  // Runs the frame in which it arrives.
  void Send(const WindowEvent& event);
  void SendTogether(const std::vector<WindowEvent>& events);
  int EventsSent() const { return _eventsSent; }
  // How long a request may take, in real time, before it counts as stalled. With none, frames
  // never wait for the network.
  void SetNetworkPatience(std::chrono::milliseconds patience) { _patience = patience; }
  // From now on this runs the engine's frame, for whoever wants it drawn or timed.
  void SetFrameRunner(std::function<void()> runFrame) { _runFrame = std::move(runFrame); }

  // As a closed window does. The device stays, to be asked what the run left behind.
  void Quit();
  // Also true once the app has quit by itself. No more frames run then.
  bool HasQuit() const { return _hasQuit; }

  // False when the file cannot be written.
  bool SaveScreenshot(const std::string& file);

  VirtualClock& GetClock() { return _clock; }
  HeadlessWindow& GetWindow() { return _window; }
  DesktopDevice& GetDevice() { return *_device; }

 private:
  void WaitForNetwork();

  VirtualClock _clock;
  HeadlessWindow _window;
  std::unique_ptr<DesktopDevice> _device;
  std::function<void()> _runFrame;
  std::chrono::milliseconds _patience{2000};
  int _eventsSent = 0;
  bool _isNetworkStalled = false;
  bool _hasQuit = false;
};

}  // namespace Korrelo
