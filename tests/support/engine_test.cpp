/*
 * Drives a test's device and engine and gathers what they put out. Input becomes window events for
 * the driver, while log lines, sounds and outbox entries are drained from the engine into lists
 * that grow for the length of the test. The driver itself can be replaced: Configure does so for
 * another data folder and EarlierRun around its child process, so both belong before the other
 * steps. TearDown ends in FinishRun, which quits and then compares the faults.
 */
#include "tests/support/engine_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/rendering.h"
#include "platform/base/log.h"
#include "platform/desktop/desktop_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_folder.h"
#include "tools/drive/driver.h"

namespace Korrelo {
namespace {

constexpr std::uint64_t kSeed = 1;
constexpr std::size_t kLinesShown = 100;
constexpr const char* kLocale = "en-US";
// Real time. Generous, since a busy machine must not turn an answer into a stall.
constexpr auto kNetworkPatience = 5s;

int FramesIn(std::chrono::duration<double> time) {
  return std::lround(time.count() * Driver::kFramesPerSecond);
}

std::unique_ptr<Driver> StartDriver(const RunOptions& options) {
  auto driver = std::make_unique<Driver>(options);
  driver->SetNetworkPatience(kNetworkPatience);
  return driver;
}

}  // namespace

// Members are built in the order of their declaration: the capture first, to hear the driver
// start, then the folder, whose path the options need. They go in reverse, so the driver ends
// before its folder is removed.
EngineTest::EngineTest()
    : _capture(std::make_unique<LogCapture>()),
      _folder(std::make_unique<ScratchFolder>()),
      _options{.locale = kLocale, .seed = kSeed, .dataDir = _folder->Path()},
      _driver(StartDriver(_options)) {}

EngineTest::~EngineTest() = default;

void EngineTest::TearDown() { FinishRun(); }

void EngineTest::FinishRun() {
  // Quitting comes first, so that faults and log lines from the shutdown are counted and shown
  // too.
  Quit();
  EXPECT_EQ(FaultCount(), _expectedFaults) << "See the errors above.";
  if (!HasFailure()) return;
  const std::vector<std::string>& lines = LogLines();
  for (std::size_t i = lines.size() - std::min(kLinesShown, lines.size()); i < lines.size(); ++i) {
    std::printf("log: %s\n", lines[i].c_str());
  }
}

void EngineTest::Configure(const RunOptions& options) {
  // The folder comes first because it replaces the driver, and the window and profile used below
  // must be the new one's.
  if (!options.dataDir.empty() && options.dataDir != _options.dataDir) {
    _options.dataDir = options.dataDir;
    _driver.reset();
    _driver = StartDriver(_options);
  }
  if (options.screen != RunOptions().screen) GetWindow().Resize(options.screen);
  if (options.dpi) GetWindow().SetDpi(*options.dpi);
  if (!options.locale.empty()) Profile().locale = options.locale;
  if (!options.server.empty()) Profile().server = options.server;
  if (options.seed) Random::Seed(*options.seed);
}

Scene& EngineTest::Open(Scenes::Builder build, const std::string& name) {
  Scenes::Register(name, std::move(build));
  Scenes::Load(name);
  Step();
  return Scenes::Active();
}

void EngineTest::EarlierRun(const std::function<void()>& play) {
  if (Time::Frame() != 0) throw std::logic_error("EarlierRun must come before the first frame");
  // The device's threads would not be there in the child.
  _driver.reset();
  // Text still buffered would be copied into the child and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  // The parent has no driver until the child has ended, so the two do not work on the data folder
  // at once.
  _driver = child == 0 ? StartDriver(_options) : nullptr;
  if (child == 0) {
    try {
      play();
    } catch (const std::exception& error) {
      // An exception that left this function would take the child on into the test framework's
      // code. Noted as a failure, it reaches the exit code instead.
      ADD_FAILURE() << error.what();
    }
    FinishRun();
    _driver.reset();
    std::fflush(nullptr);
    // _exit runs no destructors, so the child's copy of the ScratchFolder leaves the folder to the
    // parent. It flushes nothing either, hence the reset and the flush by hand.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }

  // Stays -1 when fork fails, so that this case throws below just as a failed or crashed child
  // does.
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  _driver = StartDriver(_options);
  if (status != 0) throw std::runtime_error("The earlier run failed");
}

void EngineTest::Quit() { _driver->Quit(); }

bool EngineTest::HasQuit() const { return _driver->HasQuit(); }

void EngineTest::Step(int frames) { _driver->Step(frames); }

void EngineTest::Advance(Duration time) { Step(FramesIn(time)); }

void EngineTest::AdvanceUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is checked before each frame and once more after the last, so one that already
  // holds takes no frame.
  for (int frames = FramesIn(limit); !condition(); --frames) {
    if (frames == 0) {
      throw std::runtime_error(
          fmt::format("Waited {} s in vain, and is in \"{}\"", limit.count(), SceneName()));
    }
    Step();
  }
}

void EngineTest::AdvanceUntilScene(const std::string& name, Duration limit) {
  AdvanceUntil([&] { return SceneName() == name; }, limit);
}

void EngineTest::LetRequestsHang() { _driver->SetNetworkPatience(0ms); }

void EngineTest::WaitForHttp() {
  if (!_driver->GetDevice().http.WaitUntilIdle(60s)) throw std::runtime_error("A request hangs");
  Step(2);
}

void EngineTest::SendFinger(FingerEvent::Kind kind, int finger, Vec2 position) {
  // Kept so that Release and SlideTo can start from the finger's last position. For a finger that
  // was never sent, their at() throws.
  _fingers[finger] = position;
  Send(FingerEvent{kind, finger, position});
}

void EngineTest::Press(const Spot& spot, int finger) {
  SendFinger(FingerEvent::Kind::Down, finger, spot.OnScreen());
}

void EngineTest::MoveTo(const Spot& spot, int finger) {
  SendFinger(FingerEvent::Kind::Move, finger, spot.OnScreen());
}

void EngineTest::Release(int finger) {
  SendFinger(FingerEvent::Kind::Up, finger, _fingers.at(finger));
}

void EngineTest::Tap(const Spot& spot, int finger) {
  Press(spot, finger);
  Release(finger);
}

void EngineTest::SlideTo(const Spot& spot, int finger, Duration time) {
  const Vec2 from = _fingers.at(finger);
  // Worked out once, so that the finger does not chase an object that it drags along.
  const Vec2 to = spot.OnScreen();
  const int frames = std::max(FramesIn(time), 1);
  // Starts at 1, since the finger is already at `from`: 4 frames go to 1/4, 1/2, 3/4 and the end.
  for (int frame = 1; frame <= frames; ++frame) {
    SendFinger(FingerEvent::Kind::Move, finger, Lerp(from, to, static_cast<float>(frame) / frames));
  }
}

void EngineTest::Drag(const Spot& from, const Spot& to, int finger) {
  Press(from, finger);
  SlideTo(to, finger);
  Advance(100ms);
  Release(finger);
}

void EngineTest::PressKey(Key key) { Send(KeyEvent{key}); }

void EngineTest::SetFocus(bool hasFocus) { Send(FocusEvent{hasFocus}); }

void EngineTest::SetNetwork(bool isReachable) {
  Profile().network = isReachable ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void EngineTest::Resize(IVec2 size) {
  GetWindow().Resize(size);
  Step();
}

void EngineTest::Send(const WindowEvent& event) { _driver->Send(event); }

std::vector<std::string> EngineTest::SoundsPlayed() {
  std::ranges::move(Mixer::TakeStarted(), std::back_inserter(_sounds));
  return _sounds;
}

std::vector<std::string> EngineTest::SoundsPlaying() const { return Mixer::Playing(); }

void EngineTest::ForgetSounds() {
  Mixer::TakeStarted();
  _sounds.clear();
}

const std::vector<std::string>& EngineTest::LogLines() {
  std::ranges::move(_capture->Take(), std::back_inserter(_log));
  return _log;
}

int EngineTest::TimesLogged(std::string_view text) {
  return std::ranges::count_if(LogLines(),
                               [text](const auto& line) { return line.find(text) != line.npos; });
}

std::vector<OutboxEntry> EngineTest::Outbox(std::string_view kind) {
  // _outbox keeps entries of every kind and only the copy is filtered, so a later call for another
  // kind still finds its own.
  std::ranges::move(Services().GetOutbox().Take(), std::back_inserter(_outbox));
  std::vector<OutboxEntry> entries = _outbox;
  std::erase_if(entries, [kind](const auto& entry) { return !kind.empty() && entry.kind != kind; });
  return entries;
}

void EngineTest::Screenshot(const std::string& file) {
  EXPECT_TRUE(_driver->SaveScreenshot(file)) << "Cannot write " << file;
}

Color EngineTest::ColorAt(const Spot& spot) {
  return Rendering::Capture().PixelAt(IVec2(spot.OnScreen()));
}

HeadlessWindow& EngineTest::GetWindow() { return _driver->GetWindow(); }

VirtualClock& EngineTest::GetClock() { return _driver->GetClock(); }

DesktopServices& EngineTest::Services() { return _driver->GetDevice().services; }

PhoneProfile& EngineTest::Profile() { return Services().Phone(); }

}  // namespace Korrelo
