// lumeta-monkey: seeded random play over the whole app, from its first start on a new device.

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "launcher/launch.h"
#include "platform/base/faults.h"
#include "platform/desktop/desktop_device.h"
#include "tools/monkey/monkey.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {
namespace {

constexpr unsigned kSecondsWithoutProgress = 120;
constexpr int kMostInputsOfOneStart = 8000;
constexpr const char* kLocales[] = {"en-US", "de-DE", "ar-SA", "th-TH", "ja-JP", "ru-RU", "xx"};

// Of the version service: none is due, a soft one, or a forced one.
void OfferUpdate(LumetaServer& server, unsigned roll) {
  // Of the rolls 0 to 7, 0 forces an update, 1 and 2 offer one, and the other five leave none due.
  // Doubled braces are how fmt prints a single one.
  const std::string reply =
      fmt::format(R"({{"minimum_required": {{"build": {}}}, "latest": {{"build": {}}}}})",
                  roll == 0 ? 999 : 1, roll < 3 ? 999 : 1);
  server.Post("/version-manager/*", [reply](const ServerRequest&) { return ServerReply{reply}; });
}

// One start of the app, until the window is closed. Gives the inputs made, or throws.
int PlayOneStart(std::uint32_t seed, int mostInputs, const std::string& folder) {
  std::mt19937 dice(seed);
  // Declared before the driver, so that it is destroyed after it and outlives its client.
  std::optional<LumetaServer> server;
  // Two starts in three get a server. The order of the draws from `dice` is part of the replay:
  // one draw more or less here changes the locale and the length of play for the same seed.
  if (dice() % 3 > 0) OfferUpdate(server.emplace(), dice() % 8);
  Driver driver({.locale = kLocales[dice() % std::size(kLocales)],
                 .server = server ? server->Url() : "",
                 .seed = seed,
                 .dataDir = folder});
  driver.GetDevice().services.Phone().installed = {{"example.korrelo.bath", {}}};
  Launch("");

  Monkey monkey(driver, seed, server ? &*server : nullptr);
  // Each finished frame winds the alarm again and then runs the hook that was there before. A
  // frame that takes longer than the limit lets SIGALRM end the process.
  driver.afterFrame = [mind = driver.afterFrame] {
    alarm(kSecondsWithoutProgress);
    mind();
  };
  try {
    // At least one input, and no more than the device has left.
    monkey.Play(std::min<int>(mostInputs, 1 + dice() % kMostInputsOfOneStart));
  } catch (const std::exception& error) {
    fmt::print(stderr, "In {}, frame {}: {}\n", Scenes::Active().Name(), Time::Frame(),
               error.what());
    driver.SaveScreenshot(folder + "/screen.png");
    // Ends at once, without destructors or exit handlers; PlayDevice sees the failure in the
    // status.
    std::_Exit(EXIT_FAILURE);
  }
  driver.Quit();

  Tally tally = monkey.GetTally();
  tally["inputs"] = monkey.Inputs();
  tally[server ? "starts with a server" : "starts without a server"] = 1;
  for (const auto& [what, amount] : tally) fmt::print("{:.1f}\t{}\n", amount, what);
  return monkey.Inputs();
}

// Each start is a process, since a run's class-wide state lasts as long as that does.
bool PlayDevice(std::uint32_t seed, int inputs, const std::string& folder) {
  // Shared with the children, so that the parent sees what they add; a plain int would be copied
  // by fork and stay at 0 here. An anonymous mapping starts out zeroed.
  void* shared =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  int& made = *static_cast<int*>(shared);
  for (std::mt19937 seeds(seed); made < inputs;) {
    // Drawn before the fork, so that the parent's generator moves on and the next start gets
    // another seed.
    const std::uint32_t seedOfStart = seeds();
    const pid_t child = fork();
    if (child == 0) {
      // Covers the launch, before the first frame winds the alarm.
      alarm(kSecondsWithoutProgress);
      // All starts use one folder, so each finds the data that earlier ones left.
      made += PlayOneStart(seedOfStart, inputs - made, folder);
      // Faults that were counted but not thrown fail the start too. Exiting here keeps the child
      // out of the parent's loop.
      std::exit(FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // Stays -1 if fork fails, which the test below takes as a failure.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) fmt::print(stderr, "A frame hangs\n");
    if (status != 0) return false;
  }
  return true;
}

}  // namespace
}  // namespace Korrelo::Lumeta

// An unforeseen error ends the tool, with its message.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  std::uint32_t seed = 1;
  int inputs = 10000;
  CLI::App command("Plays the whole app at random, and prints where it has been.");
  command.add_option("--seed", seed, "The same seed gives the same play");
  command.add_option("--inputs", inputs, "How many to make")->check(CLI::PositiveNumber);
  CLI11_PARSE(command, argc, argv);

  std::string folder = std::filesystem::temp_directory_path() / "lumeta-monkey-XXXXXX";
  // Replaces the six X's in place, so `folder` then names the new directory.
  if (!mkdtemp(folder.data())) return EXIT_FAILURE;
  Korrelo::Lumeta::RegisterScenes();
  if (!Korrelo::Lumeta::PlayDevice(seed, inputs, folder)) {
    fmt::print(stderr, "FAILED; its log is in {}. Replay it: {} --seed {} --inputs {}\n", folder,
               argv[0], seed, inputs);
    return EXIT_FAILURE;
  }
  // Reached only on success; after a failure the folder is kept for a look at it.
  std::filesystem::remove_all(folder);
}
