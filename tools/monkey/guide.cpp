/*
 * Gets out of a scene in small steps, each chosen afresh from what is on the screen. LeaveScene
 * repeats TakeStep, with frames in between for the app to respond, until a scene loads, the app
 * quits or patience runs out. A step deals with the parental gate first, then with dialogs, and
 * only then with the scene itself.
 */
#include "tools/monkey/guide.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "parents/gate/parental_gate_math.h"
#include "tools/monkey/minder.h"
#include "tools/monkey/targets.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kFinger = 11;
constexpr int kPatienceFrames = 120 * Driver::kFramesPerSecond;
constexpr int kFramesBetweenSteps = 20;

}  // namespace

void Guide::LeaveScene(const std::string& door) {
  // Compares the count of loads and not the scene's name, so loading the same scene again also
  // counts as leaving.
  const int scene = _minder.ScenesLoaded();
  const int deadline = _minder.Frames() + kPatienceFrames;
  const auto isThere = [&] { return _minder.ScenesLoaded() == scene && !_driver.HasQuit(); };
  while (isThere()) {
    if (_minder.Frames() > deadline) {
      throw std::runtime_error(door.empty() ? "there is no way out" : "there is no way to " + door);
    }
    TakeStep(door);
    for (int frame = 0; frame < kFramesBetweenSteps && isThere(); ++frame) _driver.Step();
  }
}

void Guide::TakeStep(const std::string& door) {
  const std::string scene = Scenes::Active().Name();
  if (ParentalGateMath::IsShown()) {
    if (door == "ForParentsButton") return SolveGate();
    Tap("GateClose");
    return;
  }
  for (const char* answer : {"AlertPositive", "QuitDecline", "UpdateLater", "UpdateClose"}) {
    if (Tap(answer)) return;
  }
  if (scene == "MainMenu") return WalkMenu(door);
  if (scene == "StartUp" || scene == "Onboarding") return TapAnyButton();
  _driver.Send(KeyEvent{Key::Back});
}

void Guide::WalkMenu(const std::string& door) {
  if (Tap(door)) return;
  if (!door.starts_with("Icon_")) {
    Tap("ReturnButton");
  } else if (const SceneObject* icon = FindObject(door)) {
    if (!Tap("PlayButton")) ScrollTowards(icon->Position());
  } else {
    TapAnyButton();
    TapAt(Screen::Size() / 2.0f);
  }
}

void Guide::ScrollTowards(Vec2 worldPoint) {
  const Vec2 from(Screen::Size().x * 0.02f, Screen::Size().y / 2);
  // Slides a quarter of the distance, and no further than the screen's edges. On a screen 800
  // high, an icon at y 1200 gives (400 - 1200) / 4 = -200, so the finger goes from 400 to 200.
  const float way = std::clamp((from.y - PixelOf(worldPoint).y) / 4, -from.y, from.y);
  _fingers.Press(from, kFinger);
  _fingers.Slide(from + Vec2(0, way), 6, kFinger);
  _fingers.Lift(kFinger);
}

void Guide::SolveGate() {
  // Clears first, since an earlier try may have stopped halfway at a key out of reach.
  Tap("GateClear");
  for (const char digit : GateAnswer()) {
    if (!Tap({digit})) return;
  }
}

void Guide::TapAnyButton() {
  const std::vector<Vec2> buttons = Targets::Buttons();
  // The check for empty also keeps the remainder from dividing by zero.
  if (!buttons.empty()) TapAt(buttons[_dice() % buttons.size()]);
}

bool Guide::Tap(const std::string& name) {
  const std::optional<Vec2> pixel = Targets::Named(name);
  if (pixel) TapAt(*pixel);
  return pixel.has_value();
}

void Guide::TapAt(Vec2 pixel) {
  _fingers.Press(pixel, kFinger);
  _fingers.Lift(kFinger);
}

}  // namespace Korrelo::Lumeta
