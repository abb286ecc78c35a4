// lumeta-bench: what a frame and a load cost, in real time. Build the release preset for it.
//
//   frame/Crowd   should stay under 1 ms
//   step/*        should stay under 0.2 ms, which is 5,000 frames a second under the driver

#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/characters/friends.h"
#include "launcher/game_table.h"
#include "tools/bench/stage.h"

namespace Korrelo::Lumeta {
namespace {

// Long enough for a game's items to come in and its first hint to show.
constexpr int kFrames = 900;
// A second load would find its files already read.
constexpr int kLoads = 1;

// 1,000 sprites, 200 of them tweening, and 10 skeletons.
void BuildCrowd(Scene& scene) {
  const auto anywhere = [] { return Vec2{Random::Range(-9.0f, 9.0f), Random::Range(-5.0f, 5.0f)}; };
  scene.AddObject("Camera").Add<Camera>();
  for (int i = 0; i < 1000; ++i) {
    SceneObject& apple = scene.AddObject("apple", anywhere());
    apple.Add<SpriteRenderer>("garden/apple", /*order=*/i % 10);
    if (i < 200) apple.Run(Tween::Move(apple, anywhere(), 2).Looped(kForever, Loop::Yoyo));
  }
  for (int i = 0; i < 10; ++i) AddFriend(scene, kFriends[i % kFriends.size()], anywhere());
}

void MeasureLoad(benchmark::State& state, Stage* stage, const std::string& scene) {
  for (auto _ : state) {
    state.PauseTiming();
    stage->Show("Empty");
    state.ResumeTiming();
    stage->Show(scene);
  }
}

void MeasureFrames(benchmark::State& state, Stage* stage, const std::string& scene,
                   void (Stage::*frame)()) {
  stage->Show(scene);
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
  add("frame/", kFrames, MeasureFrames, &Stage::DrawFrame);
  add("step/", kFrames, MeasureFrames, &Stage::StepFrame);
}

}  // namespace
}  // namespace Korrelo::Lumeta

int main(int argc, char** argv) {
  using namespace Korrelo::Lumeta;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  Stage stage;
  Korrelo::Scenes::Register("Crowd", BuildCrowd);
  for (const char* scene : {"Crowd", "Garden", "MainMenu"}) AddCases(stage, scene);
  for (const GameScene& game : GameScenes()) AddCases(stage, game.name);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
