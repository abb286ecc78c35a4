/*
 * Starts the floor and the bench as child processes, gathers the lines they print and sets the
 * results against goals in a table. OutputOf runs a program, Measure turns its output into
 * readings by quantity and scene, and the Report functions pick what they need and print rows.
 * Readings wanted for the table of scenes are returned and merged, so that PrintReport can print
 * it last without measuring again. Looking up a quantity that was not told throws from at().
 */
#include "tools/bench/report.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/bench/meters.h"
#include "tools/bench/probes.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kStarts = 5;
constexpr const char* kFloorFrames = "180";

// One quantity's values by scene. Of several for one scene, the greatest.
using Values = std::map<std::string, double>;
// By quantity.
using Readings = std::map<std::string, Values>;

// What a program beside this one writes to its standard output.
std::string OutputOf(std::vector<std::string> command) {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  command[0] = folder / command[0];
  std::vector<char*> arguments;
  // The pointers lead into the strings of command, which must not change before the child is
  // started. The list has to end with a null.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  // An error number comes back when no child was made. Then there is nothing to wait for, and the
  // last check throws.
  int status = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process holds a writing end, read would never report the end of the output.
  close(ends[1]);

  std::string output;
  char block[4096];
  // Reading comes before waiting: a child that fills the pipe would block, and never exit, if
  // nobody emptied it.
  for (ssize_t size; (size = read(ends[0], block, sizeof block)) > 0;) output.append(block, size);
  close(ends[0]);
  if (status == 0) waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error(fmt::format("{} {} failed", command[0], command[1]));
  return output;
}

// Each line must be three fields without blanks inside; reading stops at the first that does not
// fit. A game told with 210, 250 and 240 in three rounds is kept as 250.
Readings Measure(std::vector<std::string> command) {
  std::istringstream lines(OutputOf(std::move(command)));
  Readings readings;
  std::string quantity;
  std::string scene;
  for (double value = 0; lines >> quantity >> scene >> value;) {
    readings[quantity][scene] = std::max(readings[quantity][scene], value);
  }
  return readings;
}

// With an even count this is the upper of the two middle values: index 15 of 30, as index 2 of 5.
// An empty list throws.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

double Median(const Values& values) {
  std::vector<double> numbers;
  for (const auto& [scene, value] : values) numbers.push_back(value);
  return Median(std::move(numbers));
}

double Sum(const Values& values) {
  double sum = 0;
  for (const auto& [scene, value] : values) sum += value;
  return sum;
}

// The result refers into the map, which has to outlive it and must not be empty.
const Values::value_type& Worst(const Values& values) {
  return *std::ranges::max_element(values, {}, &Values::value_type::second);
}

void PrintRow(std::string_view what, std::string_view goal, std::string_view measured, bool isMet) {
  fmt::print("| {} | {} | {} | {} |\n", what, goal, measured, isMet ? "yes" : "**no**");
  std::fflush(stdout);
}

// With a floor of 100, a worst of 140 and a goal of 1.5 times, it prints 1.40 and the goal is met,
// as 140 is at most 150.
void PrintAgainstFloor(std::string_view what, const Values& games, double floor, double mostTimes,
                       std::string_view unit) {
  const auto& [game, worst] = Worst(games);
  PrintRow(what, fmt::format("{} × the floor's {:.1f} {}", mostTimes, floor, unit),
           fmt::format("{:.2f} × ({:.1f} {}, {}); the median game {:.2f} ×", worst / floor, worst,
                       unit, game, Median(games) / floor),
           worst <= mostTimes * floor);
}

// The limit itself is already over: at 200 ms a scene misses a goal of under 200 and is counted. A
// single scene is printed without its name and median.
void PrintAgainstLimit(std::string_view what, const Values& scenes, double limit, int decimals) {
  const auto& [scene, worst] = Worst(scenes);
  std::string measured = fmt::format("{:.{}f} ms", worst, decimals);
  if (scenes.size() > 1) {
    const auto over = std::ranges::count_if(scenes, [&](auto& s) { return s.second >= limit; });
    measured += fmt::format(" ({}); median {:.{}f} ms; {} of {} over", scene, Median(scenes),
                            decimals, over, scenes.size());
  }
  PrintRow(what, fmt::format("under {} ms", limit), measured, worst < limit);
}

// The two take turns, so that both meet the machine in the same mood.
void ReportFirstPicture() {
  // Both programs tell the instant of their picture on the monotonic clock, so the difference
  // includes the making of the process.
  const auto timeOf = [](std::vector<std::string> command) {
    const double start = Meters::Now();
    return Worst(Measure(std::move(command)).at("shown")).second - start;
  };
  std::vector<double> floors;
  std::vector<double> games;
  for (int i = 0; i < kStarts; ++i) {
    floors.push_back(timeOf({"lumeta-floor", "1"}));
    games.push_back(timeOf({"lumeta-bench", "start"}));
  }
  const double floor = Median(floors);
  const double game = Median(games);
  PrintRow("First picture", fmt::format("1.6 × the floor's {:.0f} ms", floor),
           fmt::format("{:.2f} × ({:.0f} ms)", game / floor, game), game <= 1.6 * floor);
}

Readings ReportRounds() {
  const Readings floor = Measure({"lumeta-floor", kFloorFrames});
  const Readings rounds = Measure({"lumeta-bench", "rounds"});
  PrintAgainstFloor("Resident memory, in the worst game", rounds.at("memory"),
                    floor.at("memory").at("Floor"), 1.5, "MB");
  PrintAgainstFloor("Processor time a frame, in the worst game", rounds.at("processor"),
                    floor.at("processor").at("Floor"), 1.3, "ms");
  const double first = rounds.at("round-memory").at("1");
  const double last = rounds.at("round-memory").at("3");
  PrintRow("Memory after three rounds of all games", "within 5% of the first round's",
           fmt::format("{:+.1f}% ({:.1f} MB, then {:.1f})", 100 * (last / first - 1), first, last),
           last <= 1.05 * first);
  return rounds;
}

Readings ReportLoads() {
  std::vector<std::string> scenes = AllGames();
  scenes.insert(scenes.end(), {"MainMenu", "Onboarding", "ForParents", "ShelfScene"});
  Values loads;
  for (const std::string& scene : scenes) {
    // A new process for each scene, so that none finds what another load left in memory.
    loads[scene] = Measure({"lumeta-bench", "load", scene}).at("load").at(scene);
  }
  PrintAgainstLimit("Cold load, of the slowest scene", loads, 200, 0);
  PrintAgainstLimit("Cold load of the menu", {{"MainMenu", loads.at("MainMenu")}}, 200, 0);
  return {{"load", loads}};
}

Readings ReportFrames() {
  const Readings frames = Measure({"lumeta-bench", "frames"});
  const auto printLongest = [&](std::string_view what, bool ofMenu) {
    const auto only = [&](const char* quantity) {
      Values values = frames.at(quantity);
      std::erase_if(values, [&](auto& entry) { return (entry.first == "MainMenu") != ofMenu; });
      return values;
    };
    // Copied and not bound by reference, since the filtered map is gone after this line.
    const auto [scene, longest] = Worst(only("longest"));
    PrintRow(what, "16 ms at most",
             fmt::format("{:.1f} ms ({}); {:.0f} of {:.0f} frames over, {:.0f} shown", longest,
                         scene, Sum(only("late")), Sum(only("frames")), Sum(only("shown-frames"))),
             longest <= 16);
  };
  printLongest("Longest frame of the games and their endings", false);
  printLongest("Longest frame of the scrolling menu", true);
  // The menu tells no engine value, because all its frames are shown, so these are games only.
  PrintAgainstLimit("A game's mean frame before the GPU's share", frames.at("engine"), 0.5, 2);
  return frames;
}

void ReportEngine() {
  const Readings engine = Measure({"lumeta-bench", "engine"});
  PrintAgainstLimit("1,000 objects, 200 tweens and 10 skeletons, likewise", engine.at("crowd"), 1,
                    2);
  const auto& [game, step] = Worst(engine.at("step"));
  PrintRow("The driver's pace, in the slowest game", "5000 frames a second",
           fmt::format("{:.0f} ({})", 1000 / step, game), step <= 0.2);
}

void PrintEveryScene(const Readings& all) {
  fmt::print(
      "\n| scene | load, ms | memory, MB | processor, ms | longest frame, ms | before the GPU |\n"
      "|---|---|---|---|---|---|\n");
  for (const auto& [scene, load] : all.at("load")) {
    fmt::print("| {} |", scene);
    // In the order of the heading's columns. Onboarding, for one, is loaded but not played, and
    // its other cells stay empty.
    for (const char* quantity : {"load", "memory", "processor", "longest", "longest-engine"}) {
      const Values& values = all.at(quantity);
      fmt::print(" {} |", values.contains(scene) ? fmt::format("{:.1f}", values.at(scene)) : "");
    }
    fmt::print("\n");
  }
}

double LoadAverage() {
  double load = 0;
  getloadavg(&load, 1);
  return load;
}

}  // namespace

void PrintReport(bool withEveryScene) {
  const double start = Meters::Now();
  const double loadBefore = LoadAverage();
  fmt::print("| what | goal | measured | met |\n|---|---|---|---|\n");
  ReportFirstPicture();
  Readings all = ReportRounds();
  // No quantity comes from two of these, so merge, which keeps an entry already there, loses
  // nothing.
  all.merge(ReportLoads());
  all.merge(ReportFrames());
  ReportEngine();
  fmt::print("\nThe run took {:.0f} s. The load average was {:.1f} before it and {:.1f} after.\n",
             (Meters::Now() - start) / 1000, loadBefore, LoadAverage());
  if (withEveryScene) PrintEveryScene(all);
}

}  // namespace Korrelo::Lumeta
