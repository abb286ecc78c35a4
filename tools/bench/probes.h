#pragma once

#include <string>
#include <vector>

// The measurements. Each is a whole run of the app, and tells what it finds with Meters::Tell.
// Times are in milliseconds and memory is in megabytes.
namespace Korrelo::Lumeta {

// The scenes of the thirty games.
std::vector<std::string> AllGames();

// "shown": when a first start, made as the game's own is, has shown its first picture.
void ProbeStart();
// "load": from asking for the scene until all its pictures are ready, with nothing of it cached.
void ProbeLoad(const std::string& scene);
// The crowd's "engine" time a frame, and each game's "step" under the driver.
void ProbeEngine();
// Three rounds in the small window: each game's most "memory" and its "processor" time a frame,
// and the "round-memory" after each.
void ProbeRounds(const std::vector<std::string>& games);
// The menu and one round in the large window: of each the "longest" frame, the "longest-engine"
// and mean "engine" time of those not shown, and how many "frames" were "late".
void ProbeFrames(const std::vector<std::string>& games);

}  // namespace Korrelo::Lumeta
