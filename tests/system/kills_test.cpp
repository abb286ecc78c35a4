#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "tests/support/scratch_folder.h"
#include "tests/system/child_program.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kKills = 100;
// Preferences that, once written, a run never changes.
constexpr const char* kLasting[] = {"mmp_guid", "FirstStartCompleted", "onboarding_was_shown"};
// The store keeps no more; beyond, the oldest go, and a loss cannot be told from that.
constexpr std::size_t kMostEventsKept = 90;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// What the data folder holds, as a run that starts now would find it.
struct Stored {
  Json prefs = Json::object();
  std::map<std::string, Json> events;  // By file name.
  std::vector<std::string> problems;
};

Stored Look(const fs::path& folder) {
  Stored stored;
  if (const auto text = ReadFile(folder / "preferences.json")) {
    stored.prefs = Json::parse(*text, nullptr, false);
    if (!stored.prefs.is_object()) stored.problems.push_back("preferences.json is broken");
  }
  // The reminders that the phone keeps.
  if (const auto text = ReadFile(folder / "notifications.json")) {
    if (!Json::parse(*text, nullptr, false).is_object()) {
      stored.problems.push_back("notifications.json is broken");
    }
  }
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder / "files/mmp_events", error)) {
    const std::string name = entry.path().filename();
    if (!name.ends_with(".json")) continue;
    // One delivered meanwhile is gone.
    const auto text = ReadFile(entry.path());
    if (!text) continue;
    Json event = Json::parse(*text, nullptr, false);
    if (!event.is_object() || !event.contains("event_type")) {
      stored.problems.push_back(name + " is broken: " + *text);
    }
    stored.events[name] = std::move(event);
  }
  if (fs::exists(folder / "preferences.json.damaged")) stored.problems.push_back("set aside");
  return stored;
}

// What a toddler, a parent or the phone might do next, as a line for the driver.
std::string AnyCommand(std::mt19937& dice) {
  const auto roll = [&](unsigned sides) { return dice() % sides; };
  switch (roll(10)) {
    case 0: return "focus off";
    case 1: return "focus on";
    case 2: return roll(2) ? "network off" : "network on";
    case 3:
    case 4: return "step " + std::to_string(1 + roll(120));
    default: {
      const char* const kinds[] = {"down", "move", "up"};
      return fmt::format("{} {} {} {}", kinds[roll(3)], roll(2), roll(1280), roll(800));
    }
  }
}

class Kills : public testing::Test {
 protected:
  Kills() {
    const char* chosen = std::getenv("LUMETA_KILL_SEED");
    seed = chosen ? std::strtoul(chosen, nullptr, 10) : std::random_device()();
    dice.seed(seed);
    std::printf("Its choices come from LUMETA_KILL_SEED=%u\n", seed);
  }

  ChildProgram Start() {
    return ChildProgram({ProgramsFolder() + "/lumeta-drive", "--data-dir", folder.Path(),
                         "--server", server.Url(), "--seed", std::to_string(dice() % 1000)},
                        folder.Path() + "/errors.txt");
  }

  std::uint32_t seed = 0;
  std::mt19937 dice;
  ScratchFolder folder;
  LumetaServer server;
};

// Between kills the server takes the events at times, and at times refuses them, so that some pile
// up. The program is killed while it plays, at a moment the dice choose.
TEST_F(Kills, EveryStartAfterAKillFindsTheSettingsAndEventsWhole) {
  Stored committed;
  int kills = 0;
  std::size_t mostEventsWaiting = 0;
  for (int start = 0; kills < kKills && start < 2 * kKills; ++start) {
    SCOPED_TRACE(fmt::format("LUMETA_KILL_SEED={}, start {}", seed, start));
    const bool isRefusing = dice() % 2 == 0;
    server.Mend();
    if (isRefusing) server.Fail("/apps/stat/*");

    ChildProgram program = Start();
    const auto first = program.Ask("prefs");
    ASSERT_TRUE(first) << "it does not start again";
    const Json answer = Json::parse(*first);
    ASSERT_EQ(answer["faults"], 0) << *first;
    for (const auto& [key, value] : committed.prefs.items()) {
      EXPECT_TRUE(answer["prefs"].contains(key)) << key << " is lost";
    }

    for (int commands = dice() % 20; commands > 0; --commands) {
      const auto reply = program.Ask(AnyCommand(dice));
      if (!reply) break;
      EXPECT_EQ(Json::parse(*reply)["faults"], 0) << *reply;
    }
    // What is on the disk now has been written whole; no kill may take it back.
    const Stored before = Look(folder.Path());
    mostEventsWaiting = std::max(mostEventsWaiting, before.events.size());
    for (int commands = dice() % 8; commands > 0; --commands) program.Send(AnyCommand(dice));
    std::this_thread::sleep_for(std::chrono::milliseconds(dice() % 200));
    if (program.Kill()) ++kills;

    const Stored after = Look(folder.Path());
    EXPECT_THAT(after.problems, testing::IsEmpty());
    for (const auto& [key, value] : before.prefs.items()) {
      EXPECT_TRUE(after.prefs.contains(key)) << key << " is lost";
    }
    for (const char* key : kLasting) {
      if (before.prefs.contains(key)) EXPECT_EQ(after.prefs[key], before.prefs[key]) << key;
    }
    if (isRefusing && before.events.size() < kMostEventsKept) {
      for (const auto& [name, event] : before.events) {
        const auto kept = after.events.find(name);
        EXPECT_TRUE(kept != after.events.end() && kept->second == event) << name << " is lost";
      }
    }
    committed = after;
    if (HasFailure()) return;
  }
  EXPECT_EQ(kills, kKills);

  // A last start that is let end by itself leaves nothing half-written.
  server.Mend();
  ChildProgram program = Start();
  EXPECT_TRUE(program.Ask("step 600"));
  EXPECT_EQ(program.Finish(), 0);
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
    EXPECT_FALSE(entry.path().filename().native().starts_with(".unfinished-")) << entry.path();
  }
  EXPECT_THAT(Look(folder.Path()).problems, testing::IsEmpty());
  std::printf("%d kills, at most %zu events waiting, %zu preferences, %zu requests\n", kills,
              mostEventsWaiting, committed.prefs.size(), server.Received().size());
}

}  // namespace
}  // namespace Korrelo
