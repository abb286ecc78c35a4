/*
 * Tests the store that keeps unsent events both in memory and as one JSON file each. Adding writes
 * a file, removing by ID deletes it, and a new store reads the folder again, along with the older
 * queue held in Prefs. File work finishes over later frames, so the tests step before they look at
 * the folder. Much of the file is about order: writes against deletes, and a load against events
 * added while it runs.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "analytics/store/analytics_storage.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"

#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Leaves an event as the test made it.
class NoEnricher final : public IEventEnricher {
  Task<AnalyticsEvent> EnrichEventAsync(AnalyticsEvent event, CancelToken) override {
    co_return event;
  }
};

class EventStore : public EngineTest {
 protected:
  // Replacing the store stands for a restart: the old one is destroyed with whatever it held in
  // memory, and ten frames let the new one finish loading.
  void Load() {
    store.emplace(enricher);
    Step(10);
  }

  void Add(const std::string& name, std::int64_t age = 0, const Payload& payload = nullptr) {
    // The name also serves as the internal ID, so the event "a" ends up in event_a.json.
    store->Run(store->AddEvent({.event_type = name,
                                .timestamp = now - age,
                                .payload = std::make_shared<Payload>(payload),
                                .internal_id = name},
                               {}));
  }

  std::string Text(const std::string& name, std::int64_t age = 0) const {
    return fmt::format(R"({{"event_type":"{}","timestamp":{}}})", name, now - age);
  }

  void Put(const std::string& file, const std::string& text) {
    Disk().CreateFolder(folder);
    Disk().Write(folder + "/" + file, text);
  }

  std::vector<std::string> Held() const {
    std::vector<std::string> types;
    for (const AnalyticsEvent& event : store->GetEvents()) types.push_back(*event.event_type);
    return types;
  }

  std::vector<std::string> Files() {
    // Gives queued writes and deletes a frame to reach the disk before the folder is listed.
    Step();
    std::vector<std::string> names;
    for (const std::string& path : Disk().List(folder)) names.push_back(LastSegment(path));
    return names;
  }

  const std::string folder = Disk().PersistentFolder() + "/mmp_events";
  // Taken once per test, so that ages and expected timestamps agree even if the real second
  // changes meanwhile.
  const std::int64_t now = WallClock::UnixSeconds();
  NoEnricher enricher;
  // Declared last and so destroyed first, while the enricher that it was given still exists.
  std::optional<AnalyticsStorage> store;
};

TEST_F(EventStore, TypeTagsAreInTheFileAndNowhereElse) {
  Load();
  // An age of now - 7 gives now - (now - 7) = 7, a fixed timestamp for the text comparison.
  Add("a", now - 7, {{"ab_test", ToJson(AbTestVariant{"k", std::nullopt})}, {"n", 1}});
  Step();
  const std::string head = R"({"bundle_id":null,"platform":null,"device":null,"vendor_id":null,)"
                           R"("event_type":"a","timestamp":7,"payload":)";
  const std::string stored = Disk().Read(folder + "/event_a.json").value();
  EXPECT_EQ(stored, head + R"({"$type":"Dictionary","ab_test":{"$type":"AbTestVariant",)"
                           R"("experiment_key":"k","variant_key":null},"n":1}})");
  // Reading the file back and writing it for the server drops the $type entries and leaves the
  // rest unchanged.
  EXPECT_EQ(ToWireText(FromStoredJson(Payload::parse(stored)).value()),
            head + R"({"ab_test":{"experiment_key":"k","variant_key":null},"n":1}})");
}

TEST_F(EventStore, AFullStoreDropsTheEarliestOfItsOldestEvents) {
  Load();
  // The limit is 100, so the 101st event pushes one out. Numbers 40 and 60 are both five seconds
  // older than the rest, and 40 goes because it was added earlier.
  for (int i = 0; i < 101; ++i) Add(std::to_string(i), i == 40 || i == 60 ? 5 : 0);
  // At 99 seconds this event is the oldest of all, so it is dropped itself and 60 stays, also
  // after a reload.
  Add("from a clock set back", 99);

  EXPECT_THAT(Held(), SizeIs(100));
  EXPECT_THAT(Held(), testing::Not(testing::Contains("40")));
  EXPECT_THAT(Files(), SizeIs(100));
  Load();
  EXPECT_THAT(Held(), testing::Contains("60"));
}

TEST_F(EventStore, LoadingDropsOldEventsAndLeavesOtherFilesAlone) {
  // 604800 is 7 * 24 * 3600 seconds. An event of exactly that age is kept and one a second older
  // is deleted with its file.
  Put("event_1.json", Text("a week old", 604800));
  Put("event_2.json", Text("older", 604801));
  Put("event_3.json", Text("future", -999));
  // Subtracting the smallest 64-bit number from the present time would overflow; the event must
  // simply count as too old.
  Put("event_4.json", R"({"timestamp":-9223372036854775808})");
  Put("event_5.json", R"({"event_type":"cut)");
  Put("event_6.json", R"({"payload":)" + std::string(99999, '[') + std::string(99999, ']') + "}");
  Put("notes.txt", Text("not json"));
  Load();
  EXPECT_THAT(Held(), ElementsAre("a week old", "future"));
  // Files 5 and 6 cannot be parsed, one cut short and one nested too deeply. They are skipped but
  // stay on disk, as does the text file.
  EXPECT_THAT(Files(), ElementsAre("event_1.json", "event_3.json", "event_5.json", "event_6.json",
                                   "notes.txt"));
}

TEST_F(EventStore, ADeliveredEventTakesItsOwnFileAlongWhateverItsName) {
  // Both file names suggest the ID "a". The store has to tell the two events apart, or removing
  // one would delete the other's file.
  Put("a.json", Text("odd name"));
  Put("event_a.json", Text("same id"));
  Load();
  ASSERT_THAT(Held(), ElementsAre("odd name", "same id"));

  store->RemoveEventsByIds({"a", "unknown"});
  EXPECT_THAT(Files(), ElementsAre("event_a.json"));
  // The second event was given an ID that the test cannot predict, so it is taken from the store.
  store->RemoveEventsByIds({store->GetEvents().at(0).internal_id});
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(EventStore, ADeleteNeverOvertakesTheWrite) {
  Load();
  // Each event is removed before a frame has passed, while its write may still be waiting. A
  // delete that ran first would leave the file behind, and sixty pairs give that many chances to
  // show it.
  for (int i = 0; i < 60; ++i) {
    Add(std::to_string(i));
    store->RemoveEventsByIds({std::to_string(i)});
  }
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(EventStore, WhatIsAddedOrDeliveredDuringTheLoadStaysSo) {
  // With the migration marked as done, the old queue must be ignored, so "migrated before" never
  // appears.
  Prefs::SetInt("mmp_storage_migrated", 1);
  Prefs::SetString("mmp_analytics_events", "[" + Text("migrated before") + "]");
  Put("event_earlier.json", Text("earlier"));
  // As if the load found the files of the two new events too.
  Put("event_kept.json", Text("kept"));
  Put("event_delivered.json", Text("delivered"));

  store.emplace(enricher);
  Add("kept");
  Add("delivered");
  // One frame is too short for the load to finish, so just the two new events are held at this
  // point.
  Step();
  ASSERT_THAT(Held(), ElementsAre("kept", "delivered"));
  store->RemoveEventsByIds({"delivered"});
  Step(10);
  // The finished load puts the earlier event in front, does not double "kept", and does not bring
  // back "delivered" from its file.
  EXPECT_THAT(Held(), ElementsAre("earlier", "kept"));
}

TEST_F(EventStore, TheOldQueueIsKeptUntilItsEventsAreInFiles) {
  Prefs::SetString("mmp_analytics_events", "[{");
  Load();
  // A queue that cannot be parsed is left as it was, not cleared.
  EXPECT_EQ(Prefs::GetString("mmp_analytics_events"), "[{");

  Prefs::SetString("mmp_analytics_events", "[" + Text("a") + ",null," + Text("b") + "]");
  Disk().Delete(folder);
  // A file in the folder's place makes every write fail. The migration must then neither be marked
  // as done nor hold events that have no file, or a restart would lose them.
  Disk().Write(folder, "a file where the folder belongs");
  Load();
  Add("no file");
  Step(2);
  EXPECT_THAT(Held(), ElementsAre("no file"));
  EXPECT_FALSE(Prefs::Has("mmp_storage_migrated"));

  Disk().Delete(folder);
  Load();
  // The null entry is skipped. "no file" lived in memory alone and went with the previous store.
  EXPECT_THAT(Held(), UnorderedElementsAre("a", "b"));
  // "event_" has 6 characters, the generated ID 36 and ".json" 5, which makes 47.
  EXPECT_THAT(Files(), testing::Each(SizeIs(47)));
  EXPECT_FALSE(Prefs::Has("mmp_analytics_events"));
  EXPECT_EQ(Prefs::GetInt("mmp_storage_migrated"), 1);
}

}  // namespace

}  // namespace Korrelo::Lumeta
