/*
 * Registers three timings for each scene, its load, its painted frame and its driver's step, and
 * runs them on one shared stage. Registration only stores the stage's address and the scene's
 * name; the scenes load when the library runs the cases.
 */
#include "tools/bench/cases.h"

#include <benchmark/benchmark.h>

#include "launcher/game_table.h"
#include "tools/bench/stage.h"

namespace Korrelo::Lumeta {
namespace {

// Long enough for a game's items to come in and its first hint to show.
constexpr int kFrames = 900;
// A second load would find its files already read.
constexpr int kLoads = 1;

void MeasureLoad(benchmark::State& state, Stage* stage, const std::string& scene) {
  for (auto _ : state) {
    // Going to the empty scene happens off the clock, so only the load of the measured scene is
    // timed.
    state.PauseTiming();
    stage->Load("Empty");
    state.ResumeTiming();
    stage->Load(scene);
  }
}

void MeasureFrames(benchmark::State& state, Stage* stage, const std::string& scene,
                   void (Stage::*frame)()) {
  // Loaded once, before the clock starts, so the frames follow each other through one run of the
  // scene.
  stage->Load(scene);
  for (auto _ : state) (stage->*frame)();
}

void AddCases(Stage& stage, const std::string& scene) {
  const auto add = [&](const std::string& kind, int iterations, auto measure, auto... more) {
    benchmark::RegisterBenchmark((kind + scene).c_str(), measure, &stage, scene, more...)
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  };
  add("load/", kLoads, MeasureLoad);
  add("frame/", kFrames, MeasureFrames, &Stage::PaintFrame);
  add("step/", kFrames, MeasureFrames, &Stage::StepFrame);
}

}  // namespace

int RunCases(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  // The registered cases point at this stage, so it must outlive the run below.
  Stage stage(kLargeScreen, Stage::Display::None);
  for (const char* scene : {"Crowd", "Garden", "MainMenu"}) AddCases(stage, scene);
  for (const GameScene& game : GameScenes()) AddCases(stage, game.name);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace Korrelo::Lumeta
