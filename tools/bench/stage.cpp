#include "tools/bench/stage.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/async/worker.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "launcher/launch.h"
#include "platform/device/device.h"
#include "platform/device/surface.h"

namespace Korrelo::Lumeta {
namespace {

constexpr IVec2 kScreen{1920, 1080};

class BlindWindow final : public HeadlessWindow, private Surface {
 public:
  BlindWindow() : HeadlessWindow(kScreen) {}
  Surface& GetSurface() override { return *this; }

 private:
  std::unique_ptr<SurfaceTexture> Upload(const Bitmap&) override {
    return std::make_unique<SurfaceTexture>();
  }
  void Begin(Color) override {}
  void SetClip(std::optional<Rect>) override {}
  void DrawTriangles(const SurfaceTexture*, std::span<const Vertex>,
                     std::span<const int>) override {}
  Bitmap ReadPixels() override { return {}; }
  void Present() override {}
};

}  // namespace

Stage::Stage()
    : _dataFolder(std::filesystem::temp_directory_path() / "lumeta-bench-XXXXXX"),
      _window(std::make_unique<BlindWindow>()) {
  if (!mkdtemp(_dataFolder.data())) throw std::runtime_error("Cannot make " + _dataFolder);
  _driver = std::make_unique<Driver>(
      RunOptions{.screen = kScreen, .locale = "en-US", .seed = 1, .dataDir = _dataFolder});
  TheDevice().window = _window.get();

  RegisterScenes();
  Scenes::Register("Empty", [](Scene&) {});
  Launch("Empty");
  StepFrame();
}

Stage::~Stage() {
  _driver.reset();
  std::error_code ignored;
  std::filesystem::remove_all(_dataFolder, ignored);
}

void Stage::Show(const std::string& scene) {
  const SceneOperation load = Scenes::Load(scene);
  while (!load.IsDone()) {
    DrawFrame();
    Workers::WaitUntilIdle();
  }
}

void Stage::DrawFrame() {
  Engine::RunFrame(1.0f / Driver::kFramesPerSecond, Engine::Drawing::Draw);
}

}  // namespace Korrelo::Lumeta
