/*
 * Runs the app under a Driver with a window of its own in place of the driver's, so that a frame
 * can be painted and yet go to the display only when asked. Touches still come from the driver's
 * headless window. StepFrame advances the driver, while PaintFrame and ShowFrame run the engine's
 * frame directly and leave the driver's clock alone. Load shows frames at their real pace until
 * the scene is ready.
 */
#include "tools/bench/stage.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/core/random.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "gameplay/characters/friends.h"
#include "launcher/launch.h"
#include "platform/desktop/desktop_window.h"
#include "platform/device/device.h"
#include "platform/device/surface.h"
#include "tools/bench/meters.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kFrameSeconds = 1.0f / Driver::kFramesPerSecond;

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

}  // namespace

// Takes its touches from the driver. Pictures are always uploaded to the display, if there is one.
class Stage::StageWindow final : public HeadlessWindow, private BlankSurface {
 public:
  StageWindow(IVec2 screen, Display display) : HeadlessWindow(screen) {
    if (display == Display::Real) _real = OpenDesktopWindow({.title = "Bench", .size = screen});
  }

  std::vector<WindowEvent> PollEvents() override {
    // The real window's own events are taken and dropped, so that a mouse over it cannot alter the
    // run.
    if (IsShowing()) _real->PollEvents();
    return touches->PollEvents();
  }

  Surface& GetSurface() override { return IsShowing() ? _real->GetSurface() : *this; }

  Window* touches = nullptr;
  bool shows = false;

 private:
  bool IsShowing() const { return shows && _real; }

  std::unique_ptr<SurfaceTexture> Upload(const Bitmap& bitmap, const Patches* patches) override {
    return _real ? _real->GetSurface().Upload(bitmap, patches)
                 : BlankSurface::Upload(bitmap, patches);
  }

  void ReleaseSpares() override {
    if (_real) _real->GetSurface().ReleaseSpares();
  }

  void Expect(IVec2 size) override {
    if (_real) _real->GetSurface().Expect(size);
  }

  std::unique_ptr<Window> _real;
};

DataFolder::DataFolder() : _path(std::filesystem::temp_directory_path() / "lumeta-bench-XXXXXX") {
  // mkdtemp writes the name it chose over the six X's in _path.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

Stage::Stage(IVec2 screen, Display display)
    : _window(std::make_unique<StageWindow>(screen, display)),
      _driver(std::make_unique<Driver>(
          RunOptions{.screen = screen, .locale = "en-US", .seed = 1, .dataDir = _data.Path()})) {
  // Both are set before the first frame: touches starts as null, and PollEvents goes through it.
  _window->touches = &_driver->GetWindow();
  TheDevice().window = _window.get();

  RegisterScenes();
  Scenes::Register("Crowd", BuildCrowd);
  Scenes::Register("Empty", [](Scene&) {});
  Launch("Empty");
  StepFrame();
  Load("Empty");
}

// Stands here because StageWindow is incomplete in the header. The driver is destroyed first, then
// the window, and the data folder last.
Stage::~Stage() = default;

void Stage::Load(const std::string& scene) {
  const SceneOperation load = Scenes::Load(scene);
  while (true) {
    const double start = Meters::Now();
    ShowFrame();
    // Asked after the frame, so that the one that completes the load is not followed by a sleep.
    if (load.IsDone()) return;
    AwaitNextFrame(start);
  }
}

void Stage::PaintFrame() { Engine::RunFrame(kFrameSeconds, Engine::Drawing::Draw); }

void Stage::ShowFrame() {
  _window->shows = true;
  PaintFrame();
  _window->shows = false;
}

void AwaitNextFrame(double frameStart) {
  // After a frame of 10 ms about 6.7 are left; after one of 20 the result is negative, and
  // sleep_for returns at once.
  const double left = frameStart + 1000 * kFrameSeconds - Meters::Now();
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
}

}  // namespace Korrelo::Lumeta
