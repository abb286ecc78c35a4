// lumeta-sheet: plays games by their hints, and writes one contact sheet of them all: each at its
// start, with an item held, and at its end.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>

#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "launcher/game_table.h"
#include "launcher/launch.h"
#include "platform/base/faults.h"
#include "platform/base/log.h"
#include "tools/players/hint_follower.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kGap = 6;

struct Options {
  std::string file;
  std::vector<std::string> games;
  std::vector<int> screen{1920, 1080};
  int width = 640;
  int columns = 3;
  bool startsOnly = false;
  std::string framesFolder;
};

void Save(const Texture& picture, const std::string& file) {
  if (!(std::ofstream(file, std::ios::binary) << picture.EncodePng())) {
    ReportFault("Cannot write " + file);
  }
}

// Each pixel is the mean of those it covers.
Bitmap Shrunk(const Bitmap& source, int width) {
  Bitmap result{{width, source.size.y * width / source.size.x}};
  for (int y = 0; y < result.size.y; ++y) {
    for (int x = 0; x < width; ++x) {
      const IVec2 from = IVec2(x, y) * source.size / result.size;
      const IVec2 to = IVec2(x + 1, y + 1) * source.size / result.size;
      std::uint64_t sums = 0;  // Red, green and blue, 21 bits each.
      for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column) {
          const std::uint64_t pixel = source.pixels[row * source.size.x + column];
          sums += (pixel >> 16 & 0xFF) << 42 | (pixel >> 8 & 0xFF) << 21 | (pixel & 0xFF);
        }
      }
      const auto mean = [&](int shift) {
        return static_cast<std::uint32_t>(sums >> shift & 0x1FFFFF) /
               ((to.x - from.x) * (to.y - from.y));
      };
      result.pixels.push_back(0xFF000000 | mean(42) << 16 | mean(21) << 8 | mean(0));
    }
  }
  return result;
}

Bitmap Grid(const std::vector<Bitmap>& tiles, int columns) {
  const IVec2 tile = tiles.at(0).size;
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  Bitmap sheet{IVec2(columns, rows) * (tile + kGap) + kGap};
  sheet.pixels.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y, 0xFFFFFFFF);
  for (int i = 0; i < std::ssize(tiles); ++i) {
    const IVec2 corner = IVec2(i % columns, i / columns) * (tile + kGap) + kGap;
    for (int y = 0; y < tile.y; ++y) {
      std::copy_n(&tiles[i].pixels[y * tile.x], tile.x,
                  &sheet.pixels[(corner.y + y) * sheet.size.x + corner.x]);
    }
  }
  return sheet;
}

void Photograph(Driver& driver, const std::string& game, const Options& options,
                std::vector<Bitmap>& tiles) {
  const auto shoot = [&](const std::string& moment) {
    const Texture picture = Rendering::Capture();
    if (!options.framesFolder.empty()) {
      Save(picture, fmt::format("{}/{}-{}.png", options.framesFolder, game, moment));
    }
    return Shrunk(picture.Pixels(), std::min(options.width, picture.Size().x));
  };

  Scenes::Load(game);
  driver.Step();
  std::optional<Bitmap> start;
  std::vector<Bitmap> held;
  HintFollower player(driver);
  player.onHintShown = [&] {
    if (!start) start = shoot("start");
  };
  player.onHeld = [&] {
    if (!options.startsOnly) held.push_back(shoot(fmt::format("move{:02}", held.size() + 1)));
  };
  if (const auto failure = player.PlayToEnd()) ReportFault(game + ": " + *failure);

  const Bitmap end = shoot("end");
  tiles.push_back(start.value_or(end));
  if (options.startsOnly) return;
  tiles.push_back(held.empty() ? end : held[held.size() / 2]);
  tiles.push_back(end);
}

int WriteSheet(Options options) {
  RegisterScenes();
  if (options.games.empty()) {
    for (const GameScene& game : GameScenes()) options.games.emplace_back(game.name);
    options.games.pop_back();  // The template game.
  }
  if (!options.framesFolder.empty()) std::filesystem::create_directories(options.framesFolder);

  std::string dataDir = std::filesystem::temp_directory_path() / "lumeta-sheet-XXXXXX";
  if (!mkdtemp(dataDir.data())) return 1;
  {
    Driver driver(
        {.screen = {options.screen[0], options.screen[1]}, .seed = 1, .dataDir = dataDir});
    Launch(options.games.front());
    driver.Step(2);
    std::vector<Bitmap> tiles;
    for (const std::string& game : options.games) Photograph(driver, game, options, tiles);
    Save(Texture(Grid(tiles, options.columns)), options.file);
  }
  std::filesystem::remove_all(dataDir);
  return FaultCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace Korrelo::Lumeta

// An unforeseen error ends the tool, with its message.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  Korrelo::Lumeta::Options options;
  CLI::App command("Writes a contact sheet of the games: start, item held, end.");
  command.add_option("file", options.file, "The PNG to write")->required();
  command.add_option("games", options.games, "Scenes, such as Game_7; all thirty by default");
  command.add_option("--screen", options.screen, "WxH")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::Range(320, Korrelo::RunOptions::kMaxScreenSide));
  command.add_option("--width", options.width, "Of each picture on the sheet")
      ->check(CLI::Range(64, 4096));
  command.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);
  command.add_flag("--starts-only", options.startsOnly, "One picture of each game");
  command.add_option("--frames", options.framesFolder, "A folder for every move, at full size");
  CLI11_PARSE(command, argc, argv);
  return Korrelo::Lumeta::WriteSheet(std::move(options));
}
