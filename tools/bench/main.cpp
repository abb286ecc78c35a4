// lumeta-bench: what the app costs, in real time. Build the release preset for it, and see
// docs/performance.md.

#include <CLI/CLI.hpp>

#include "platform/base/faults.h"
#include "platform/base/log.h"
#include "tools/bench/cases.h"
#include "tools/bench/probes.h"
#include "tools/bench/report.h"

int main(int argc, char** argv) try {
  using namespace Korrelo::Lumeta;

  CLI::App command("Measures the app. Without a command, times each scene without a display.");
  // Options unknown here must get through, as they may be meant for the benchmark library.
  command.allow_extras();
  bool details = false;
  auto* report = command.add_subcommand("report", "Prints every goal and what is measured");
  report->add_flag("--details", details, "Adds a table of every scene");

  // The parts of the report, each of which needs a fresh process.
  std::string scene;
  // Stands for every game unless names are given, which replace the list.
  std::vector<std::string> games = AllGames();
  command.add_subcommand("start", "The first picture")->callback(ProbeStart);
  command.add_subcommand("engine", "Frames before the GPU's share")->callback(ProbeEngine);
  command.add_subcommand("load", "A scene's first load")
      ->callback([&] { ProbeLoad(scene); })
      ->add_option("scene", scene)
      ->required();
  command.add_subcommand("rounds", "Memory and processor time in play")
      ->callback([&] { ProbeRounds(games); })
      ->add_option("games", games);
  command.add_subcommand("frames", "The longest frames in play")
      ->callback([&] { ProbeFrames(games); })
      ->add_option("games", games);
  // The probes run inside this line. On a bad command line or a call for help it returns from
  // main.
  CLI11_PARSE(command, argc, argv);

  // Parsing leaves argv as it was, so the benchmark library sees the original options.
  if (command.get_subcommands().empty()) return RunCases(argc, argv);
  if (*report) PrintReport(details);
  // A fault counted along the way fails the command even if it ran to its end.
  return Korrelo::FaultCount() == 0 ? 0 : 1;
} catch (const std::runtime_error& error) {
  Korrelo::Log::Error("{}", error.what());
  return 1;
}
