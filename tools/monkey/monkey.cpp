#include "tools/monkey/monkey.h"

#include <stdexcept>

#include "engine/device/screen.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "parents/gate/parental_gate_math.h"
#include "platform/desktop/desktop_device.h"
#include "tools/monkey/targets.h"
#include "tools/players/hint_follower.h"
#include "tools/server/loopback_server.h"

namespace Korrelo::Lumeta {
namespace {

using namespace std::chrono_literals;

constexpr int kGames = 30;
// The toddler has those below.
constexpr int kFirstFinger = 3;
constexpr int kFirstMashingFinger = 6;
// Real time. On a busy machine too, an answer must come in the same frame of every replay.
constexpr auto kNetworkPatience = 30s;

constexpr IVec2 kWindows[] = {{1280, 800}, {2048, 1536}, {1920, 1080}, {2400, 1080}, {1024, 768},
                              {640, 360},  {800, 1280},  {700, 700},   {3440, 1440}};
// Sizes whose canvases do not divide evenly into pixels, so that a layer's edge may fall between
// two of them.
constexpr IVec2 kOddWindows[] = {{643, 359},   {2401, 1081}, {2049, 1537}, {1279, 799},
                                 {1921, 1081}, {3439, 1439}, {800, 600},   {801, 1279}};

constexpr std::uint32_t kEdgeStream = 0x9E3779B9;

bool IsInGame() { return Scenes::Active().Name().starts_with("Game_"); }

}  // namespace

Monkey::Monkey(Driver& driver, std::uint32_t seed, LoopbackServer* server)
    : _driver(driver),
      _server(server),
      _dice(seed),
      _edges(seed ^ kEdgeStream),
      _minder(driver, _tally),
      _guide(driver, _minder, _dice()),
      _toddler(driver, _dice()),
      _fingers(driver) {
  _driver.SetNetworkPatience(kNetworkPatience);
}

void Monkey::Play(int inputs) {
  const auto goesOn = [&] { return Inputs() < inputs && !_driver.HasQuit(); };
  while (goesOn()) {
    const int most = Scenes::Active().Name() == "MainMenu" ? 15 : 90;
    for (int deeds = Roll(most); deeds > 0 && goesOn(); --deeds) Act();
    if (goesOn()) MoveOn();
  }
  if (_server) _server->Mend();
}

void Monkey::Act() {
  const int deed = Roll(100);
  if (ParentalGateMath::IsShown() && Roll(6) == 0) {
    _guide.SolveGate();
  } else if (deed < 2) {
    ++_tally["back key"];
    _driver.Send(KeyEvent{Key::Back});
  } else if (deed < 8) {
    ChangeSurroundings();
  } else if (deed < 20) {
    Mash();
  } else if (deed < 30) {
    Swipe();
  } else if (deed < 45 || (deed < 80 && !IsInGame())) {
    // A game's only button leaves it.
    const int finger = kFirstFinger + Roll(2);
    // Beside a pop-up's buttons, what lies under it.
    const bool isAimed = !IsInGame() && _edges() % 6 > 0;
    _fingers.Press(isAimed ? OneOf(Targets::Buttons()) : Anywhere(), finger);
    if (Roll(8) > 0) _fingers.Lift(finger);
    _driver.Step(Roll(2) * Roll(20));
  } else {
    _toddler.Act();
  }
}

void Monkey::Swipe() {
  const int finger = kFirstFinger + Roll(3);
  if (Roll(3) > 0) _fingers.Press(Anywhere(), finger);
  // A finger that is held goes on being reported beyond the window.
  _fingers.Slide(Roll(5) > 0 ? Anywhere() : Anywhere() * 3.0f - Screen::Size(), 1 + Roll(8),
                 finger);
  if (Roll(3) > 0) _fingers.Lift(finger);
}

// Fingers that land in one frame and lift in one frame, which may be the same.
void Monkey::Mash() {
  const std::vector<Vec2> buttons = IsInGame() ? std::vector<Vec2>() : Targets::Buttons();
  std::vector<WindowEvent> downs;
  std::vector<WindowEvent> ups;
  for (int finger = kFirstMashingFinger + 1 + Roll(4); finger >= kFirstMashingFinger; --finger) {
    const Vec2 pixel = Roll(3) == 0 ? _toddler.Thing() : OneOf(buttons);
    downs.push_back(FingerEvent{FingerEvent::Kind::Down, finger, pixel});
    ups.push_back(FingerEvent{FingerEvent::Kind::Up, finger, pixel});
  }
  if (Roll(20) == 0) ups.push_back(KeyEvent{Key::Back});
  if (Roll(3) > 0) {
    _driver.SendTogether(std::exchange(downs, {}));
    _driver.Step(Roll(4));
  }
  downs.insert(downs.end(), ups.begin(), ups.end());
  _driver.SendTogether(downs);
}

void Monkey::ChangeSurroundings() {
  const int change = Roll(20);
  if (change < 5) {
    ++_tally["resize"];
    ++_otherInputs;
    IVec2 size = kWindows[Roll(std::size(kWindows))];
    if (_edges() % 2 == 0) {
      ++_tally["resize to an odd size"];
      size = kOddWindows[_edges() % std::size(kOddWindows)];
    }
    _driver.GetWindow().Resize(size);
  } else if (change < 10) {
    ++_tally["network on or off"];
    ++_otherInputs;
    _driver.GetDevice().services.Phone().network =
        Roll(3) > 0 ? Reachability::LocalNetwork : Reachability::NotReachable;
  } else if (change < 14) {
    _driver.Send(FocusEvent{Roll(2) == 0});
  } else if (change < 15) {
    _driver.Send(FocusEvent{false});
    _driver.GetClock().Advance(std::chrono::hours(Roll(100)));
    _driver.Send(FocusEvent{true});
  } else if (change < 17) {
    const Vec2 pixel = Anywhere();
    _driver.Send(WheelEvent{pixel, Vec2(0, Roll(11) - 5)});
  } else if (change < 19) {
    UpsetServer();
  } else if (Roll(4) == 0 && Screen::Width() <= 1280) {
    // The driver's frames draw nothing.
    ++_tally["frames drawn"];
    Rendering::Capture();
  }
  _driver.Step();
}

void Monkey::UpsetServer() {
  const int mood = Roll(5);
  if (!_server) return;
  ++_tally["server upset or mended"];
  Calm();
  if (mood == 0) _server->Fail("*");
  if (mood == 1) _server->Drop("*");
  if (mood == 2) _server->Serve("*", "<html>Please sign in to this network</html>");
  if (mood == 3) {
    _server->Stall("*");
    _driver.SetNetworkPatience(0ms);
  }
}

void Monkey::Calm() {
  if (_server) _server->Mend();
  _driver.SetNetworkPatience(kNetworkPatience);
  _driver.GetDevice().http.WaitUntilIdle(kNetworkPatience);
}

void Monkey::MoveOn() {
  _toddler.LetGo();
  _fingers.LiftAll();
  _driver.Send(FocusEvent{true});
  if (Scenes::Active().Name() == "StartUp" || Roll(2) == 0) Calm();

  if (IsInGame() && Roll(8) == 0) {
    // The romp may just have pressed the back key.
    _driver.Step(Driver::kFramesPerSecond * 2);
    if (IsInGame()) {
      if (const auto problem = HintFollower(_driver).PlayToEnd())
        throw std::runtime_error(*problem);
      ++_tally["games finished by the hints"];
      return;
    }
  }
  _guide.LeaveScene(Scenes::Active().Name() == "MainMenu" ? NextPlace() : "");
}

// Every game has its turn before any has a second.
std::string Monkey::NextPlace() {
  if (_placesToGo.empty()) {
    for (int game = 1; game <= kGames; ++game)
      _placesToGo.push_back("Icon_" + std::to_string(game));
    for (int visit = 0; visit < 5; ++visit) {
      _placesToGo.insert(_placesToGo.end(), {"ForParentsButton", "ShelfButton"});
    }
  }
  std::swap(_placesToGo[Roll(static_cast<int>(_placesToGo.size()))], _placesToGo.back());
  const std::string place = _placesToGo.back();
  _placesToGo.pop_back();
  return place;
}

// Now and then on the outermost rows and columns, the edge line itself among them: the screen's
// width or height, where a touch at the very edge is reported.
Vec2 Monkey::Anywhere() {
  const int x = Roll(Screen::Width());
  Vec2 pixel(x, Roll(Screen::Height()));
  if (_edges() % 4 > 0) return pixel;
  const int axis = static_cast<int>(_edges() % 2);
  const int side = axis == 0 ? Screen::Width() : Screen::Height();
  const int lines[] = {0, 1, side - 1, side};
  pixel[axis] = static_cast<float>(lines[_edges() % std::size(lines)]);
  ++_tally["touches on the edge lines"];
  return pixel;
}

Vec2 Monkey::OneOf(const std::vector<Vec2>& pixels) {
  return pixels.empty() ? Anywhere() : pixels[Roll(static_cast<int>(pixels.size()))];
}

}  // namespace Korrelo::Lumeta
