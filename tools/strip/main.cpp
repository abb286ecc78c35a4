// Draws a rig's animations as one picture, a row of frames for each, to judge them at a glance.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "platform/desktop/headless_window.h"
#include "platform/device/device.h"

namespace Korrelo {
namespace {

constexpr float kMargin = 0.1f;
constexpr float kLongestSide = 2000;
constexpr Color kPaper = Color::Hex(0xE3F3F5);

struct Options {
  std::string rig;
  std::string file;
  std::vector<std::string> animations;
  std::vector<std::string> skins{""};
  int frames = 8;
};

// A skeleton for each frame, row by row. The skins take turns.
std::vector<Skeleton*> PoseFrames(const Options& options) {
  std::vector<Skeleton*> frames;
  for (const std::string& name : options.animations) {
    for (int frame = 0; frame < options.frames; ++frame) {
      const std::string& skin = options.skins[frames.size() % options.skins.size()];
      auto& skeleton = Scenes::Active().AddObject(name).Add<Skeleton>(options.rig, 0, skin);
      AnimationEntry& entry = skeleton.Play(name);
      entry.time = entry.duration * (frame + 0.5) / options.frames;
      frames.push_back(&skeleton);
    }
    fmt::print("{} ({:.2f} s)\n", name, frames.back()->Duration(name));
  }
  return frames;
}

// Returns the size of the whole grid, whose top left corner is the world's origin.
Vec2 Arrange(const std::vector<Skeleton*>& frames, int columns) {
  Rect cell = frames.front()->LocalBounds();
  for (const Skeleton* frame : frames) cell = cell.Union(frame->LocalBounds());
  cell = cell.Grown(kMargin);

  const int count = static_cast<int>(frames.size());
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = Vec2(i % columns, -(i / columns) - 1) * cell.Size();
    frames[i]->Object().SetPosition(corner - cell.min);
  }
  return Vec2(columns, (count + columns - 1) / columns) * cell.Size();
}

int DrawStrip(Options options) {
  const auto rig = Rig::Load(options.rig);
  if (options.animations.empty()) {
    for (const Animation& animation : rig->animations) options.animations.push_back(animation.name);
  }
  if (options.animations.empty()) {
    fmt::print(stderr, "No animation to draw\n");
    return 1;
  }

  HeadlessWindow window;
  TheDevice().window = &window;
  // One animation alone is folded into several rows, which shows it larger.
  const int columns = options.animations.size() == 1 ? std::min(options.frames, 4) : options.frames;
  const Vec2 size = Arrange(PoseFrames(options), columns);
  window.Resize(size * kLongestSide / std::max(size.x, size.y));
  Scenes::Active().AddObject("Camera", {size.x / 2, -size.y / 2}).Add<Camera>(size.y / 2, kPaper);

  std::ofstream out(options.file, std::ios::binary);
  out << Rendering::Capture().EncodePng() << std::flush;
  if (!out) fmt::print(stderr, "Cannot write {}\n", options.file);
  Engine::Stop();
  return out && FaultCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace Korrelo

// An unforeseen error ends the tool, with its message.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  Korrelo::Options options;
  CLI::App app("Draws the animations of a rig as rows of frames.");
  app.add_option("rig", options.rig, "Such as cast/friends")->required();
  app.add_option("file", options.file, "The PNG to write")->required();
  app.add_option("animations", options.animations, "Default: all");
  app.add_option("--skins", options.skins, "Such as bear,cat; they take turns")->delimiter(',');
  app.add_option("--frames", options.frames, "For each animation")->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);
  return Korrelo::DrawStrip(options);
}
