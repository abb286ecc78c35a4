/*
 * Downloads, caches and opens bundles against a local server, with most bundles built in the test
 * as small ZIP archives. Start launches a menu or an intro scene holding an AssetBundleManager,
 * and Download runs one request to its end and names the outcome. A new manager fetches
 * checksum.json and compares it with the stored list, so a test changes the server's list first
 * and then calls Reopen. Bundle names are matched without regard to case.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/device/disk.h"
#include "engine/input/event_system.h"
#include "engine/ui/build.h"
#include "platform/base/assets.h"
#include "platform/zip/zip_archive.h"
#include "services/bundles/clear_cache.h"
#include "services/bundles/custom_intro_scene.h"
#include "services/bundles/menu_item_controller.h"
#include "tests/support/app_test.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {
namespace {

using Manager = AssetBundleManager;

const std::string kFolder = "/com.korrelo.lumeta/android/1/";
const Zip::Entry kNoScenes{"bundle.json", R"({"scenes":[]})"};

// Packed, and then the stand-in's entry is given the name too: the ZIP library writes no two
// entries of one name.
std::string Twice(const std::string& name, const std::string& standIn,
                  const std::vector<Zip::Entry>& entries) {
  // A ZIP file holds each name in a local header and again in the central directory, so every
  // occurrence is replaced. The name must be as long as standIn, or the stored offsets and lengths
  // would be wrong, and must not contain it, or the loop would not end.
  std::string archive = Zip::Pack(entries);
  for (std::size_t at; (at = archive.find(standIn)) != archive.npos;) {
    archive.replace(at, standIn.size(), name);
  }
  return archive;
}

// One icon, for the server's sample bundle "garden".
void BuildMenu(Scene& scene) {
  AddStandardEventSystem(scene);
  scene.AddObject("Bundles").Add<AssetBundleManager>();
  Button& icon = AddButton(AddCanvas(scene, "Canvas"), "Icon", "ui/play");
  auto& item = icon.Object().Add<MenuItemController>();
  item.nameOfDownloadingScene = "Garden";
  icon.onClick.Subscribe(item, [&item] { item.DownloadContent(); });
}

void BuildIntro(Scene& scene) {
  scene.AddObject("Bundles").Add<AssetBundleManager>();
  auto& intro = scene.AddObject("CustomIntro").Add<CustomIntroScene>();
  intro.canvas = AddCanvas(scene, "Canvas").Object();
  intro.skeletonDataAsset = "intro/intro";
  intro.audioFiles = {AudioClip("sounds/bg"), AudioClip("sounds/hop")};
  intro.sceneToLoad = "Garden";
}

class Bundles : public AppTest {
 protected:
  void Start(Scenes::Builder build = BuildMenu) {
    LaunchInto(std::move(build), {.server = server.Url()});
    Step(3);
  }

  // A new manager, which compares the checksums again.
  void Reopen() {
    Scenes::Load("Test");
    Step(4);
  }

  // "downloaded", "cached" or "failed".
  std::string Download(const std::string& name) {
    // The callbacks write to this local variable, so the method returns only after one of them has
    // run.
    std::string outcome;
    Scenes::Active().Run(Manager::DownloadBundle(
        name, [](float) {},
        [&](const auto&, bool isCached) { outcome = isCached ? "cached" : "downloaded"; },
        [&] { outcome = "failed"; }));
    AdvanceUntil([&] { return !outcome.empty(); });
    return outcome;
  }

  static std::string StoredList() {
    return Disk().Read(Disk().PersistentFolder() + "/checksum.json").value_or("");
  }

  LumetaServer server;
};

TEST_F(Bundles, AnIconShowsProgressAndOpensTheBundlesScene) {
  // Half of the archive arrives and the rest waits for Release, which holds the fill near 0.5 long
  // enough to be read.
  server.ServeHalf(kFolder + "garden.bundle",
                   Zip::Pack({{"bundle.json", R"({"scenes":["Garden"]})"}}));
  Start();
  EXPECT_EQ(Seen("progress").alpha, 0);
  LetRequestsHang();
  Tap("Icon");
  // The second tap must not start another download, which the count of requests at the end shows.
  Tap("Icon");
  const Image& fill = ObjectNamed("progress").Require<Image>();
  AdvanceUntil([&] { return fill.FillAmount() > 0; });
  EXPECT_NEAR(fill.FillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(Seen("progress").alpha, 1);

  server.Release();
  WaitForHttp();
  AdvanceUntilScene("Garden");
  EXPECT_EQ(server.Received(kFolder + "garden.bundle").size(), 1u);
}

TEST_F(Bundles, OnlyTheActiveBundlesFilesLoadAndACachedOneNeedsNoNetwork) {
  Start();
  EXPECT_EQ(Download("garden"), "downloaded");
  EXPECT_TRUE(Assets::Exists("extras/ball.svg"));
  EXPECT_EQ(Download("garden"), "cached");
  EXPECT_EQ(Download("missing"), "failed");
  // The failed attempt has already closed garden, yet its archive stays in the cache for the next
  // call.
  EXPECT_FALSE(Assets::Exists("extras/ball.svg"));

  SetNetwork(false);
  EXPECT_EQ(Download("lumeta"), "failed");
  EXPECT_EQ(Download("garden"), "cached");
  EXPECT_EQ(Sprite("extras/ball").Size(), Vec2(1.8f));
  EXPECT_EQ(server.Received(kFolder + "garden.bundle").size(), 1u);
}

TEST_F(Bundles, ABundleCannotReplaceTheAppsOwnFiles) {
  // The bundle is accepted, but the app's own file wins when both have the same path.
  server.Serve(kFolder + "sly.bundle", Zip::Pack({kNoScenes, {"ui/play.svg", "mine"}}));
  Start();
  EXPECT_EQ(Download("sly"), "downloaded");
  EXPECT_NE(Assets::Read("ui/play.svg"), "mine");
}

TEST_F(Bundles, ADamagedCacheEntryIsDownloadedAgain) {
  Start();
  // The key is the bundle's name with "-scene". These two bytes begin a ZIP file but cannot be
  // opened, so the entry must not be reported as "cached".
  Manager::Cache().Store("garden-scene", "PK");
  EXPECT_EQ(Download("garden"), "downloaded");
}

TEST_F(Bundles, AChangedChecksumClearsThatBundleAlone) {
  Start();
  Download("garden");
  Download("lumeta");
  Reopen();
  EXPECT_TRUE(Manager::IsBundleDownloaded("Garden"));

  // The checksum of garden differs from the stored one, while lumeta is missing from the list,
  // which does not count as a change.
  server.Serve(kFolder + "checksum.json", R"([{"name":"garden.bundle","crc":"7"}])");
  Reopen();
  EXPECT_FALSE(Manager::IsBundleDownloaded("garden"));
  EXPECT_TRUE(Manager::IsBundleDownloaded("lumeta"));
  EXPECT_EQ(Download("garden"), "downloaded");
}

// A list of nearly a megabyte: the first entry of a name counts, as the server means it.
TEST_F(Bundles, ALongChecksumListIsMatchedByItsFirstEntryOfEachName) {
  const auto list = [](const std::string& gardenCrc) {
    nlohmann::json entries = nlohmann::json::array();
    // An entry with a five-digit name takes 32 bytes with its comma, so 27,000 of them make about
    // 850 kB.
    for (int i = 0; i < 27'000; ++i)
      entries.push_back({{"name", std::to_string(i) + ".bundle"}, {"crc", 0}});
    entries.push_back({{"name", "garden.bundle"}, {"crc", gardenCrc}});
    entries.push_back({{"name", "garden.bundle"}, {"crc", "1"}});
    entries.push_back({{"name", "lumeta.bundle"}, {"crc", "1"}});
    return entries.dump();
  };
  server.Serve(kFolder + "checksum.json", list("1"));
  Start();
  Download("garden");
  Download("lumeta");
  Reopen();
  EXPECT_TRUE(Manager::IsBundleDownloaded("garden"));

  // Only the first garden entry changes from 1 to 2 and the later one still says 1, so a match by
  // the last would keep the bundle.
  server.Serve(kFolder + "checksum.json", list("2"));
  Reopen();
  EXPECT_FALSE(Manager::IsBundleDownloaded("garden"));
  EXPECT_TRUE(Manager::IsBundleDownloaded("lumeta"));
}

TEST_F(Bundles, OnlyAChecksumListReplacesTheStoredOne) {
  Start();
  const std::string list = StoredList();
  ASSERT_THAT(list, testing::HasSubstr("garden.bundle"));

  // Each reply fails in its own way: a list with status 404, no JSON, nothing at all, an object,
  // an array of a number, and an entry without a checksum.
  const std::pair<const char*, int> replies[] = {{"[]", 404},  {"<html>", 200},
                                                 {"", 200},    {"{}", 200},
                                                 {"[1]", 200}, {R"([{"name":"a"}])", 200}};
  for (const auto& [body, status] : replies) {
    server.Serve(kFolder + "checksum.json", body, status);
    Reopen();
    EXPECT_EQ(StoredList(), list) << body;
  }
  // One request came from Start and one from each Reopen, 7 in all.
  EXPECT_EQ(server.Received(kFolder + "checksum.json").size(), 1 + std::size(replies));
}

TEST_F(Bundles, NamesFromTheServerStayInsideTheCache) {
  // The name ../my with the suffix "-scene" leads from the bundles folder to this file. That
  // folder is created first, because a path cannot be followed through a folder that does not
  // exist.
  const std::string bystander = Disk().PersistentFolder() + "/my-scene";
  Disk().Write(bystander, "keep");
  Disk().CreateFolder(Disk().PersistentFolder() + "/bundles");
  // The first list is only stored; the changed checksum in the second makes the manager try to
  // delete the bundle.
  server.Serve(kFolder + "checksum.json", R"([{"name":"../my.bundle","crc":"1"}])");
  Start();
  server.Serve(kFolder + "checksum.json", R"([{"name":"../my.bundle","crc":"2"}])");
  Reopen();

  EXPECT_TRUE(Logged("deleting bundle: ../my"));
  EXPECT_TRUE(Disk().Exists(bystander));
  // From the folder android/1 this path leads back to the real garden bundle, so it is the name
  // that is refused.
  EXPECT_EQ(Download("../1/garden"), "failed");
}

TEST_F(Bundles, WhatIsNotASafeBundleIsNeitherOpenedNorKept) {
  Start();
  // The two halves alone stay within the limit; the 13 bytes of bundle.json push the total over
  // it, though no single entry is too large.
  const std::string half(AssetBundle::kMaxUnpackedBytes / 2, ' ');
  const std::pair<const char*, std::string> cases[] = {
      {"page", "<html>"},
      {"unlisted", Zip::Pack({{"a.svg", ""}})},
      {"stranger", Zip::Pack({{"bundle.json", R"({"scenes":["Casino"]})"}})},
      {"climber", Zip::Pack({kNoScenes, {"a/../../../../escaped.json", ""}})},
      {"absolute", Zip::Pack({kNoScenes, {DataFolder() + "/escaped.json", ""}})},
      {"code", Zip::Pack({kNoScenes, {"game.so", ""}})},
      {"huge", Zip::Pack({kNoScenes, {"a.svg", half}, {"b.svg", half}})},
      {"twice", Twice("bundle.json", "bundle.jsom",
                      {{"bundle.jsom", R"({"scenes":["Casino"]})"}, kNoScenes})},
      {"twice-picture", Twice("a.svg", "b.svg", {kNoScenes, {"a.svg", "1"}, {"b.svg", "2"}})}};
  for (const auto& [name, archive] : cases) {
    server.Serve(kFolder + name + ".bundle", archive);
    EXPECT_EQ(Download(name), "failed") << name;
    EXPECT_FALSE(Manager::IsBundleDownloaded(name)) << name;
  }
  // One message for each case shows that all of them failed on opening, not on the way from the
  // server.
  EXPECT_EQ(TimesLogged("cannot be opened"), std::ssize(cases));
  EXPECT_FALSE(Disk().Exists(DataFolder() + "/escaped.json"));
}

TEST_F(Bundles, APackagedBundleOpensWithoutTheServer) {
  Manager::streamingAssetsPath = DataFolder();
  Disk().CreateFolder(DataFolder() + "/android");
  Disk().Write(DataFolder() + "/android/toys.bundle",
               Zip::Pack({{"bundle.json", R"({"scenes":["MainMenu","Garden"]})"}}));
  LaunchInto(BuildMenu);
  std::vector<std::string> outcomes;
  for (const char* name : {"Books", "Toys"}) {
    Scenes::Active().Run(Manager::LoadAssetBundle(
        name, [&](const auto& bundle) { outcomes.push_back(bundle->Name()); },
        [&] { outcomes.push_back("failed"); }));
    Step(5);
  }
  EXPECT_THAT(outcomes, testing::ElementsAre("failed", "toys"));

  // Part of a scene's name is enough, in upper or lower case: GARD finds Garden, the second scene
  // of toys.
  MenuItemController::LoadScene("GARD");
  AdvanceUntilScene("Garden", 2s);
}

TEST_F(Bundles, TheIntroGoesOnOnceItHasTheProductsBundle) {
  Start(BuildIntro);
  EXPECT_FALSE(Manager::IsBundleDownloaded("lumeta"));
  AdvanceUntilScene("Garden");
  EXPECT_TRUE(Manager::IsBundleDownloaded("lumeta"));
  EXPECT_THAT(SoundsPlayed(), testing::IsSupersetOf({"bg", "hop"}));
}

TEST_F(Bundles, TheIntroStaysWhenTheDownloadFails) {
  server.Drop(kFolder + "lumeta.bundle");
  Start(BuildIntro);
  AdvanceUntil([this] { return Logged("Download failed"); });
  Advance(2s);
  EXPECT_EQ(SceneName(), "Test");
}

TEST_F(Bundles, ClearCacheEmptiesTheFolderButFollowsNoLink) {
  Start();
  // The download creates the bundles folder, without which the second link could not be made.
  Download("garden");
  const std::string outside = DataFolder() + "/photos";
  Disk().CreateFolder(outside);
  Disk().Write(outside + "/family.png", "keep");
  for (const char* link : {"/link", "/bundles/link"}) {
    std::filesystem::create_directory_symlink(outside, Disk().PersistentFolder() + link);
  }

  Scenes::Active().AddObject("Clear").Add<ClearCache>().OnButtonClicked();
  EXPECT_TRUE(std::filesystem::is_empty(Disk().PersistentFolder()));
  EXPECT_TRUE(Disk().Exists(outside + "/family.png"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
