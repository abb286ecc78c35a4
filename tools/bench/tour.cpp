/*
 * Drives a stage as a player would and adds up what its frames cost. While a Tour exists, the
 * driver calls its RunFrame for each frame it steps, so that hints, touches and plain steps are
 * all timed in one place. A tour of a scene starts with Begin, which loads it outside the driver's
 * steps and then clears the costs.
 */
#include "tools/bench/tour.h"

#include <algorithm>

#include "app/widgets/baloon.h"
#include "engine/device/screen.h"
#include "engine/render/rendering.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "platform/base/faults.h"
#include "tools/bench/meters.h"
#include "tools/drive/sighting.h"
#include "tools/players/hint_follower.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;
constexpr double kLongestGoodFrame = 16;
constexpr int kLongestEnding = 30 * kSecond;
constexpr int kFlicks = 5;

}  // namespace

Tour::Tour(Stage& stage) : _stage(stage), _driver(stage.GetDriver()), _fingers(_driver) {
  _driver.SetFrameRunner([this] { RunFrame(); });
}

// The driver can outlive the tour, and would otherwise call into one that is gone.
Tour::~Tour() { _driver.SetFrameRunner({}); }

Tour::Costs Tour::Play(const std::string& game, int stride) {
  Begin(game, stride);
  if (const auto failure = HintFollower(_driver).PlayToEnd()) ReportFault(game + ": " + *failure);
  const auto isThere = [&] { return Scenes::Active().Name() == game; };
  // Ends when the game's scene is left, or after 1800 turns if it is not. Every 30th turn looks
  // for a balloon to tap instead of stepping.
  for (int frame = 0; frame < kLongestEnding && isThere(); ++frame) {
    frame % (kSecond / 2) == 0 ? PopBalloon() : _driver.Step();
  }
  return _costs;
}

Tour::Costs Tour::ScrollMenu() {
  Begin("MainMenu", 1);
  _driver.Step(kSecond / 2);
  Tap(Sight(*FindObject("PlayButton")).position);
  _driver.Step(2 * kSecond);
  const Vec2 low = Screen::Size() * Vec2(0.9f, 0.85f);
  const Vec2 high = Screen::Size() * Vec2(0.9f, 0.15f);
  for (int flick = 0; flick < 2 * kFlicks; ++flick) {
    _fingers.Press(flick < kFlicks ? low : high);
    _fingers.Slide(flick < kFlicks ? high : low, kSecond / 4);
    _fingers.Lift();
    _driver.Step(kSecond / 3);
  }
  return _costs;
}

void Tour::RestInMenu() {
  Begin("MainMenu", kSecond);
  _driver.Step(3 * kSecond);
}

void Tour::Begin(const std::string& scene, int stride) {
  _stride = stride;
  _stage.Load(scene);
  _costs = {};
}

void Tour::RunFrame() {
  // With a stride of 101, frames 0, 101 and 202 are shown. The first one counted is among them, so
  // shown is above zero whenever frames is.
  const bool shows = _costs.frames % _stride == 0;
  const std::string scene = Scenes::Active().Name();
  const double processorAtStart = shows ? Meters::ProcessorTime() : 0;
  const double start = Meters::Now();
  shows ? _stage.ShowFrame() : _stage.PaintFrame();
  const double time = Meters::Now() - start;
  // A frame in which the scene changed belongs to a load, and is left out of all the costs.
  if (Scenes::Active().Name() != scene) return;

  ++_costs.frames;
  _costs.late += time > kLongestGoodFrame;
  _costs.longest = std::max(_costs.longest, time);
  if (shows) {
    ++_costs.shown;
    _costs.shownProcessorTime += Meters::ProcessorTime() - processorAtStart;
    _costs.mostMemory = std::max(_costs.mostMemory, Meters::ResidentMegabytes());
  } else {
    _costs.unshownTime += time;
    _costs.longestUnshown = std::max(_costs.longestUnshown, time);
  }
  // Comes after the measuring, so that the sleep counts in no cost.
  if (keepsPace && !Rendering::ArePicturesReady()) AwaitNextFrame(start);
}

void Tour::Tap(Vec2 pixel) {
  _fingers.Press(pixel);
  _fingers.Lift();
}

void Tour::PopBalloon() {
  for (const auto& balloon : FindAll<Baloon>()) {
    const Vec2 pixel = PixelOf(balloon->Object().Position());
    if (IsOnScreen(pixel)) return Tap(pixel);
  }
}

}  // namespace Korrelo::Lumeta
