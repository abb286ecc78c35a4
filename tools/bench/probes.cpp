/*
 * Measures the app in several ways and prints each finding as a line of quantity, scene and value,
 * for the report to read from standard output. Loads, rounds and frames run on a stage with a real
 * window, and the engine's pace on one without. Rounds and frames are played by a Tour, which adds
 * up the costs of a scene and hands them back to be told here.
 */
#include "tools/bench/probes.h"

#include "engine/device/application.h"
#include "engine/loop/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "launcher/game_table.h"
#include "launcher/launch.h"
#include "launcher/run.h"
#include "tools/bench/meters.h"
#include "tools/bench/tour.h"

namespace Korrelo::Lumeta {
namespace {

using namespace Meters;

// The report looks up the memory of rounds 1 and 3 by name, so the two must change together.
constexpr int kRounds = 3;
// Showing every frame of thirty games would take a quarter of an hour. The strides are prime, so
// that they keep step with no animation.
constexpr int kMeasuringStride = 101;
constexpr int kPassingStride = 499;
// Long enough for a game's items to come in and its first hint to show.
constexpr int kTimedFrames = 900;

// Tells an instant on the clock that all processes share, not a duration: the report subtracts the
// time at which it started this process.
Routine QuitAfterFirstPicture() {
  co_await EndOfFrame();
  Tell("shown", "StartUp", Now());
  Application::Quit();
}

double MeanTime(Stage& stage, void (Stage::*frame)()) {
  const double start = Now();
  for (int i = 0; i < kTimedFrames; ++i) (stage.*frame)();
  return (Now() - start) / kTimedFrames;
}

void TellFrames(const std::string& scene, const Tour::Costs& costs) {
  Tell("longest", scene, costs.longest);
  Tell("longest-engine", scene, costs.longestUnshown);
  // A scene whose every frame is shown has none to average, and would divide by zero. Of 900
  // frames with 9 shown, the time is shared among 891.
  if (costs.frames > costs.shown) {
    Tell("engine", scene, costs.unshownTime / (costs.frames - costs.shown));
  }
  Tell("frames", scene, costs.frames);
  Tell("shown-frames", scene, costs.shown);
  Tell("late", scene, costs.late);
}

}  // namespace

std::vector<std::string> AllGames() {
  std::vector<std::string> games;
  for (const GameScene& game : GameScenes()) games.emplace_back(game.name);
  games.pop_back();  // The template game.
  return games;
}

void ProbeStart() {
  const DataFolder data;
  RegisterScenes();
  RunInWindow({.screen = kSmallScreen, .locale = "en-US", .dataDir = data.Path()},
              [] { Scenes::Kept().AddObject("Stopwatch").Run(QuitAfterFirstPicture()); });
}

void ProbeLoad(const std::string& scene) {
  Stage stage(kLargeScreen, Stage::Display::Real);
  const double start = Now();
  const double processorAtStart = ProcessorTime();
  stage.Load(scene);
  Tell("load", scene, Now() - start);
  Tell("load-processor", scene, ProcessorTime() - processorAtStart);
}

void ProbeEngine() {
  Stage stage(kLargeScreen, Stage::Display::None);
  stage.Load("Crowd");
  Tell("crowd", "Crowd", MeanTime(stage, &Stage::PaintFrame));
  for (const std::string& game : AllGames()) {
    Scenes::Load(game);
    stage.StepFrame();
    Tell("step", game, MeanTime(stage, &Stage::StepFrame));
  }
}

void ProbeRounds(const std::vector<std::string>& games) {
  Stage stage(kSmallScreen, Stage::Display::Real);
  Tour tour(stage);
  for (int round = 1; round <= kRounds; ++round) {
    // No times are told of the later rounds, only memory, so they need not keep pace.
    tour.keepsPace = round == 1;
    for (const std::string& game : games) {
      const Tour::Costs costs = tour.Play(game, round == 1 ? kMeasuringStride : kPassingStride);
      Tell("memory", game, costs.mostMemory);
      if (round == 1) Tell("processor", game, costs.shownProcessorTime / costs.shown);
    }
    // Memory is read in the same scene after each round, so that the rounds can be compared.
    tour.RestInMenu();
    Tell("round-memory", std::to_string(round), ResidentMegabytes());
  }
}

void ProbeFrames(const std::vector<std::string>& games) {
  Stage stage(kLargeScreen, Stage::Display::Real);
  Tour tour(stage);
  TellFrames("MainMenu", tour.ScrollMenu());
  for (const std::string& game : games) TellFrames(game, tour.Play(game, kMeasuringStride));
}

}  // namespace Korrelo::Lumeta
