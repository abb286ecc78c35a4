#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/outbox.h"
#include "platform/desktop/run_options.h"
#include "platform/device/window.h"
#include "tests/support/matchers.h"
#include "tests/support/spot.h"
#include "tools/drive/sighting.h"

namespace Korrelo {

using namespace std::chrono_literals;

class DesktopServices;
class Driver;
class HeadlessWindow;
class LogCapture;
class ScratchFolder;
class VirtualClock;
struct PhoneProfile;

// The device and the engine, running on virtual time, without the app. The screen is 1280x800, the
// language English, the seed 1, the data folder new, and there is no server. A test fails if it
// ends with faults that it did not expect; its log is shown when it fails.
class EngineTest : public testing::Test {
 protected:
  using Duration = std::chrono::duration<double>;

  EngineTest();
  ~EngineTest() override;
  // An override must call this one.
  void TearDown() override;

  // Setting up

  // Sets the screen, the language, the server and the seed. Another data folder is another device:
  // give it before anything else.
  void Configure(const RunOptions& options);
  // Replaces the loaded scenes by this one. When it returns, its components have started but have
  // had no update. Without a builder the scene is empty, and what is added to it is live at once.
  Scene& Open(Scenes::Builder build = [](Scene&) {}, const std::string& name = "Test");
  // Plays a whole earlier run over this test's data folder, in a process of its own, and quits it.
  // Call it before anything else. Expectations inside count; changes to variables are lost.
  void EarlierRun(const std::function<void()>& play);
  // As a closed window does. It happens anyway after the test's locals are gone.
  void Quit();
  // Quit has been called, or the app has quit by itself.
  bool HasQuit() const;

  // Time. Worker jobs and requests that are answered take none of it.

  void Step(int frames = 1);
  void Advance(Duration time);
  // Ends the test as failed when it has not come true within the limit.
  void AdvanceUntil(const std::function<bool()>& condition, Duration limit = 60s);
  void AdvanceUntilScene(const std::string& name, Duration limit = 60s);
  // For a test whose server holds an answer back: frames no longer wait for requests.
  void LetRequestsHang();
  // Waits in real time for the requests under way, and runs the frames that hand them over.
  void WaitForHttp();

  // Playing. Each of the first three is one frame.

  void Press(const Spot& spot, int finger = 0);
  void MoveTo(const Spot& spot, int finger = 0);
  void Release(int finger = 0);
  void Tap(const Spot& spot, int finger = 0);
  // Moves a finger that is down there in a straight line.
  void SlideTo(const Spot& spot, int finger = 0, Duration time = 200ms);
  // Press, slide, rest for a moment, release.
  void Drag(const Spot& from, const Spot& to, int finger = 0);
  void PressKey(Key key);
  void PressBack() { PressKey(Key::Back); }
  void SetFocus(bool hasFocus);
  void SetNetwork(bool isReachable);
  void Resize(IVec2 size);
  // Any other event; one frame.
  void Send(const WindowEvent& event);

  // Looking. See ObjectNamed for names.

  std::string SceneName() const { return Scenes::Active().Name(); }
  bool IsActive(std::string_view name) const { return ActiveObjectNamed(name) != nullptr; }
  // In the world.
  Vec2 PositionOf(std::string_view name) const { return ObjectNamed(name).Position(); }
  // Its box on the screen, alpha, order, sprite and text.
  Sighting Seen(std::string_view name) const { return Sight(ObjectNamed(name)); }
  // The first component of that type, active or not. When there is none, the test ends as failed.
  template <class T>
  T& The() const {
    T* active = FindFirst<T>();
    return *Ref<T>(active ? active : FindFirst<T>(Search::IncludeInactive));
  }

  // The names of the clips started since the test began, or since ForgetSounds.
  std::vector<std::string> SoundsPlayed();
  std::vector<std::string> SoundsPlaying() const;
  void ForgetSounds();
  const std::vector<std::string>& LogLines();
  // How many lines of the log contain the text.
  int TimesLogged(std::string_view text);
  bool Logged(std::string_view text) { return TimesLogged(text) > 0; }
  // All that the device's services have been handed, or all of one kind.
  std::vector<OutboxEntry> Outbox(std::string_view kind = {});
  // These draw the screen, which takes a while.
  void Screenshot(const std::string& file);
  Color ColorAt(const Spot& spot);

  // The test is to end with exactly this many faults.
  void ExpectFaults(int count) { _expectedFaults = count; }

  // The device

  const std::string& DataFolder() const { return _options.dataDir; }
  Driver& GetDriver() { return *_driver; }
  HeadlessWindow& GetWindow();
  VirtualClock& GetClock();
  DesktopServices& Services();
  PhoneProfile& Profile();

 private:
  void FinishRun();
  void SendFinger(FingerEvent::Kind kind, int finger, Vec2 position);

  std::unique_ptr<LogCapture> _capture;
  std::unique_ptr<ScratchFolder> _folder;
  RunOptions _options;
  std::unique_ptr<Driver> _driver;
  std::map<int, Vec2> _fingers;
  std::vector<std::string> _log;
  std::vector<std::string> _sounds;
  std::vector<OutboxEntry> _outbox;
  int _expectedFaults = 0;
};

}  // namespace Korrelo
