/*
 * Checks how the list of offered apps is fetched, cached, refused and ranked. A run reads the
 * metadata for its language, then the content that the metadata points to, then the pictures, and
 * keeps them on disk with the version in the preferences. The tests alter what the local server
 * answers and count the requests that reach it, since a needless request is as much a mistake as a
 * missing one. The ranking tests follow the stored priorities, given in the order test.a, test.b
 * and so on, as apps are opened, closed and installed.
 */
#include <chrono>
#include <climits>
#include <filesystem>

#include "engine/scene/resources.h"
#include "parents/shelf_data/shelf_extensions.h"
#include "tests/environment/test_build_flags.h"
#include "tests/parents/shelf/shelf_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using ShelfFetch = ShelfTest;
using ShelfRanking = ShelfTest;

TEST_F(ShelfFetch, TheAddressNamesTheStoreAndTheServersLanguage) {
  LaunchOnline();
  // Each pair is a language code of the app and the code that the address must carry. Some are
  // renamed, as "he" to "iw", and "fr-CA" loses its region.
  const std::pair<std::string, std::string> kCodes[] = {
      {"zh-CN", "zh-Hans"}, {"zh-HK", "zh-Hant"}, {"fr-CA", "fr"}, {"he", "iw"},
      {"tl", "fil"},        {"de", "de"},         {"", "en"}};
  for (const auto& [code, sent] : kCodes) {
    EXPECT_EQ(ShelfData::_instance->GetShelfUrl(code),
              Server().Url("/shelf/v3/android/metadata." + sent + ".json"));
  }
  TestBuildFlags().store = Store::STORE_AMAZON;
  EXPECT_THAT(ShelfData::_instance->GetShelfUrl("en"), testing::HasSubstr("/v3/amazon/"));
}

TEST_F(ShelfFetch, TheNextRunFillsFromTheCacheAndKeepsThePriorities) {
  EarlierRun([this] {
    LaunchOnline();
    AwaitShelf();
    EXPECT_EQ(Requests("/pictures/*"), 9);
    ShelfData::ShelfRotationLogic();
    ShelfData::OnNotInstalledAppHasOpened("test.a");
  });
  LaunchOnline();
  AwaitShelf();
  EXPECT_EQ(Requests(kContent), 0);
  EXPECT_EQ(Requests("/pictures/*"), 1);  // The badge, every time.
  // In the earlier run the priorities began at 20, 15, 10 and 5. Opening test.a took 9 from it and
  // gave 3 to each of the others, which leaves test.b 18, test.c 13, test.a 11 and test.d 8.
  EXPECT_THAT(Ids(ShelfData::ShelfRotationLogic()),
              ElementsAre("test.b", "test.c", "test.a", "test.d"));
}

TEST_F(ShelfFetch, WhatTheCacheHasLostIsFetchedAgainAndANewVersionResetsThePriorities) {
  LaunchOnline();
  AwaitShelf();
  ShelfData::OnNotInstalledAppHasOpened("test.b");
  // The JSON is cut off in the middle, so the file exists but cannot be read, while the banner is
  // gone altogether. Both must be fetched again although the version is unchanged, and the
  // priorities must stay.
  Disk().Write(ShelfCache::GetShelfFilePath("content.json"), R"({"apps": [{"bund)");
  Disk().Delete(ShelfCache::GetShelfFilePath("test.c-banner.png"));
  Refetch();
  EXPECT_EQ(Cached("content.json"), Content(FourApps()));
  EXPECT_EQ(Cached("test.c-banner.png"), Png());
  EXPECT_THAT(StoredScores(), ElementsAre(23, 6, 13, 8));

  Publish({App("test.a", 30), App("test.b", 10), App("test.c", 20)}, "second");
  Refetch();
  EXPECT_EQ(Prefs::GetString("shelf-hash"), "second");
  // Each place in the new ranking is worth 5, counted from the last: test.b with a score of 10
  // gets 5, test.c with 20 gets 10 and test.a with 30 gets 15.
  EXPECT_THAT(StoredScores(), ElementsAre(15, 5, 10));
}

TEST_F(ShelfFetch, AMissingLanguageFallsBackAtOnceButMissingEnglishWaits) {
  Server().Serve(kMetadata, "<h1>Not Found</h1>", 404);
  LaunchOnline({.locale = "de"});
  // By now German has failed once and English has been tried straight after it. English has
  // nothing to fall back on, so its second request comes only after a pause, within the next
  // second.
  Advance(1500ms);
  EXPECT_EQ(Requests("/shelf/v3/android/metadata.de.json"), 1);
  EXPECT_EQ(Requests(kMetadata), 1);
  Advance(1s);
  EXPECT_EQ(Requests(kMetadata), 2);
  Server().Mend();
  AwaitShelf();
}

TEST_F(ShelfFetch, EveryStageIsRetriedWhileTheServerCannotBeReachedOrFails) {
  Profile().network = Reachability::NotReachable;
  Server().Drop(kContent);
  LaunchOnline();
  Advance(3s);
  SetNetwork(true);
  AdvanceUntil([this] { return Requests(kContent) == 2; });
  // The version may be stored only once its content has arrived. Stored earlier, it would make a
  // later start take the cache for complete and not ask for the content.
  EXPECT_FALSE(ShelfData::HasShelfHash());
  Server().Mend();

  const std::string path = "/pictures/test.b-banner.png";
  Server().Fail(path, 503);
  AdvanceUntil([&] { return Requests(path) == 2; });
  EXPECT_FALSE(ShelfCache::Has("test.b-icon.png"));  // It waits its turn.
  EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded);
  Server().Mend();
  AwaitShelf();
  EXPECT_EQ(Cached("test.b-banner.png"), Png());
}

// A picture that came and cannot be used would come the same again. Each is asked for once, and
// the rest of the shelf goes on at once.
TEST_F(ShelfFetch, APictureThatCameUnusableIsAskedForOnceAndTheRestGoOn) {
  // Four ways to be unusable: no picture at all, a PNG cut after 40 bytes, one that is a pixel too
  // wide, and a good one padded beyond the limit on file size.
  const std::pair<std::string, std::string> kUnusable[] = {
      {"test.a-banner.png", "<html>"},
      {"test.b-banner.png", Png().substr(0, 40)},
      {"test.c-banner.png", Texture::Solid({Texture::kMaxSide + 1, 1}, kWhite).EncodePng()},
      {"test.d-banner.png", Png() + std::string(Texture::kMaxFileBytes, '\0')},
  };
  for (const auto& [name, bytes] : kUnusable) Server().Serve("/pictures/" + name, bytes);
  LaunchOnline();
  AwaitShelf();
  Advance(10s);
  for (const auto& [name, bytes] : kUnusable) {
    EXPECT_EQ(Requests("/pictures/" + name), 1) << name;
    EXPECT_FALSE(ShelfCache::Has(name)) << name;
  }
  EXPECT_TRUE(Logged("more than any picture needs"));
  EXPECT_EQ(Requests("/pictures/*"), 9);  // The badge, and two pictures of each app.
}

// Until the record that names it changes, and then once more.
TEST_F(ShelfFetch, ARefusedPictureIsNotAskedForAtLaterStartsWhileItsRecordStays) {
  const std::string path = "/pictures/test.b-icon.png";
  EarlierRun([&] {
    Server().Serve(path, "<html>");
    LaunchOnline();
    AwaitShelfData();
    EXPECT_EQ(Requests(path), 1);
  });
  LaunchOnline();
  AwaitShelfData();
  EXPECT_EQ(Requests(path), 0);
  EXPECT_FALSE(ShelfData::isAllShelfItemsDownloaded) << "its icon is missing";

  Server().Mend();
  // The scores are those of the first list and only the title of test.b differs. That change to
  // its record is what allows the icon to be asked for again.
  Publish({App("test.a", 40), App("test.b", 30, {{"title", "New"}}), App("test.c", 20),
           App("test.d", 10)},
          "second");
  Refetch();
  AwaitShelf();
  EXPECT_EQ(Requests(path), 1);
  EXPECT_EQ(Cached("test.b-icon.png"), Png());
}

TEST_F(ShelfFetch, ABadDocumentLeavesTheLastGoodListAndCache) {
  LaunchOnline();
  AwaitShelf();
  const auto expectUnchanged = [this](const std::string& bad) {
    SCOPED_TRACE(bad.substr(0, 100));
    // The log keeps growing over the rounds, so the count is taken before the fetch, and each bad
    // document must add exactly one refusal.
    const int refusals = TimesLogged("[ShelfData] Refused");
    Refetch();
    EXPECT_EQ(TimesLogged("[ShelfData] Refused"), refusals + 1);
    EXPECT_EQ(Prefs::GetString("shelf-hash"), "first");
    EXPECT_EQ(Cached("content.json"), Content(FourApps()));
    EXPECT_EQ(ShelfData::apps.size(), 4u);
  };

  for (const std::string& bad :
       {Metadata("new").substr(0, 20), Metadata(""), Metadata("new", {{"root", 7}}),
        Metadata("new", {{"root", "file:///tmp"}}),
        Metadata("new", {{"data", "file:///etc/passwd"}}),
        Metadata("new", {{"data", Server().Url("/list/..")}})}) {
    Answer(kMetadata, bad);
    expectUnchanged(bad);
  }

  // The metadata has to be good and name a new version, or the content would not be fetched at all
  // and the documents below would go untested.
  Answer(kMetadata, Metadata("new"));
  // Besides broken or misshapen JSON, this covers documents that parse but are too much: 100,000
  // nested lists, two million trailing blanks and a thousand apps.
  for (const std::string& bad :
       {Content(FourApps()).substr(0, 50), Content("none"), std::string("[]"), std::string("{}"),
        R"({"apps": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        Content(FourApps()) + std::string(2'000'000, ' '),
        Content(std::vector(1000, App("test.a", 1)))}) {
    Answer(kContent, bad);
    expectUnchanged(bad);
  }
}

TEST_F(ShelfFetch, AStalledDownloadHoldsUpNoFrameAndLeavesTheOldPicture) {
  LaunchOnline();
  AwaitShelf();
  const std::string next = Png(kBlack);
  // The server stops halfway through the new badge. The cached one must stay whole until the rest
  // has come, so a partial download must not be written over it.
  Server().ServeHalf("/pictures/badge.png", next);
  LetRequestsHang();
  ShelfData::_instance->LocalizeMoreApps();
  AdvanceUntil([this] { return Requests("/pictures/badge.png") == 2; }, 3600s);
  Advance(5s);
  EXPECT_EQ(Cached("badge.png"), Png());
  Server().Release();
  WaitForHttp();
  AwaitShelf();
  EXPECT_EQ(Cached("badge.png"), next);
}

TEST_F(ShelfFetch, AnAppWithUnsafeNamesOrWrongTypesIsSkipped) {
  const Json apps = {App("test.a", 1, {{"icon", "../outside.png"}}),
                     App("test.b", 1, {{"banner", "/tmp/banner.png"}}),
                     App("test.c", 1, {{"bundleId", "test.c&referrer=x"}}),
                     App("test.d", 1, {{"bundleId", "../test.d"}}),
                     App("test.e", 1, {{"title", 5}}),
                     App("test.f", 1, {{"description", std::string(50'000, 'x')}}),
                     "not an app",
                     App("test.good", 1, {{"score", 1e30}, {"countries", nullptr}}),
                     App("com.korrelo.lumeta", 1, {{"icon", nullptr}, {"banner", "../b.png"}})};
  Answer(kContent, Json{{"badge", "../badge.png"}, {"apps", apps}}.dump());
  LaunchOnline();
  Advance(1s);
  EXPECT_THAT(Ids(ShelfData::apps), ElementsAre("test.good"));
  EXPECT_EQ(TimesLogged("[ShelfData] Skipped"), 8);
  // The icon and the banner of test.good. Together with content.json they make the three files
  // expected in the folder, so nothing of the skipped records was fetched.
  EXPECT_EQ(Requests("/pictures/*"), 2);
  EXPECT_EQ(Disk().List(ShelfCache::Folder()).size(), 3u);
  // Its own record still gives "rate us" its address.
  EXPECT_EQ(ShelfData::_instance->GetCurrentAppStoreUrl(), "https://com.korrelo.lumeta");
}

// Files of earlier lists go, the least recently used first, but never one that the list names.
TEST_F(ShelfFetch, TheFolderKeepsWithinItsBound) {
  namespace fs = std::filesystem;
  Disk().CreateFolder(ShelfCache::Folder());
  const auto put = [](const std::string& name, std::size_t bytes, int daysAgo) {
    Disk().Write(ShelfCache::GetShelfFilePath(name), std::string(bytes, 'x'));
    fs::last_write_time(ShelfCache::GetShelfFilePath(name),
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * daysAgo));
  };
  // The listed pictures are the oldest files but have to stay. In all 72 MiB are put here;
  // dropping the 40 MiB file, the older of the two unlisted ones, is enough, so the 30 MiB one
  // survives.
  put("test.b-icon.png", 1 << 20, 30);
  put("test.b-banner.png", 1 << 20, 30);
  put("old-app-banner.png", 40 << 20, 20);
  put("newer-app-banner.png", 30 << 20, 10);
  LaunchOnline();
  AwaitShelf();
  EXPECT_FALSE(ShelfCache::Has("old-app-banner.png"));
  EXPECT_TRUE(ShelfCache::Has("newer-app-banner.png"));
  EXPECT_TRUE(ShelfCache::Has("test.b-icon.png"));
  EXPECT_TRUE(ShelfCache::Has("test.b-banner.png"));
  EXPECT_TRUE(Logged("[ShelfData] Dropped old-app-banner.png"));
}

TEST_F(ShelfRanking, OpeningAndClosingRotateThePriorities) {
  LaunchOnline();
  AwaitShelf();
  ShelfData::ShelfRotationLogic();
  EXPECT_THAT(StoredScores(), ElementsAre(20, 15, 10, 5));
  // The opened app pays for the others and the sum stays 50: test.b gives 9 and falls from 15 to
  // 6, while each of the other three gains 3.
  ShelfData::OnNotInstalledAppHasOpened("test.b");
  EXPECT_THAT(StoredScores(), ElementsAre(23, 6, 13, 8));
  // The first close after an app was opened changes nothing, as the opening has already moved the
  // priorities. The second one takes 3 from test.a, 23 to 20, and gives 1 to each of the others.
  ShelfData::OnCloseForParents("test.a");
  EXPECT_THAT(StoredScores(), ElementsAre(23, 6, 13, 8));
  ShelfData::OnCloseForParents("test.a");
  EXPECT_THAT(StoredScores(), ElementsAre(20, 7, 14, 9));
  EXPECT_THAT(Ids(ShelfData::ShelfRotationLogic()),
              ElementsAre("test.a", "test.c", "test.d", "test.b"));

  // A newly installed app starts the ranking afresh from the scores of the list: test.c drops to 0
  // and the rest get 15, 10 and 5. So test.b is ahead of test.d again, though it had stood at 7
  // against 9.
  Install("test.c");
  EXPECT_THAT(Ids(ShelfData::ShelfRotationLogic()), ElementsAre("test.a", "test.b", "test.d"));
  EXPECT_THAT(StoredScores(), ElementsAre(15, 10, 0, 5));
  EXPECT_EQ(Prefs::GetInt("app_test.c"), 1);
}

TEST_F(ShelfRanking, AStoredPriorityAtTheEndOfTheNumbersStaysThere) {
  LaunchOnline();
  AwaitShelf();
  ShelfData::ShelfRotationLogic();
  // Opening test.b would add 3 to the largest int and take 9 from the smallest. Both must stop at
  // the end of the range instead of overflowing, while test.c and test.d move as usual.
  Prefs::SetInt("score_test.a", INT_MAX);
  Prefs::SetInt("score_test.b", INT_MIN);
  ShelfData::ShelfRotationLogic();
  ShelfData::OnNotInstalledAppHasOpened("test.b");
  EXPECT_THAT(StoredScores(), ElementsAre(INT_MAX, INT_MIN, 13, 8));
}

TEST_F(ShelfRanking, OffersOnlyOtherAppsOfThisCountryAndTheLaterOfEquals) {
  // The device counts as being in the US here. The code is found in spite of the blanks around it,
  // an empty list of countries means everywhere, and the app never offers itself.
  Publish({App("com.korrelo.lumeta", 99), App("test.abroad", 50, {{"countries", {"DE"}}}),
           App("test.here", 5, {{"countries", {"DE", " US\t"}}}),
           App("test.anywhere", 5, {{"countries", Json::array()}})});
  LaunchOnline();
  EXPECT_THAT(ShelfData::_instance->GetCurrentAppStoreUrl(), IsEmpty());
  AwaitShelf();
  EXPECT_THAT(Ids(ShelfData::ShelfRotationLogic()), ElementsAre("test.anywhere", "test.here"));
  EXPECT_EQ(ShelfData::_instance->GetCurrentAppStoreUrl(), "https://com.korrelo.lumeta");
}

TEST_F(ShelfRanking, ALimitLeavesAtLeastOneApp) {
  Configure({.server = Server().Url()});
  // Registered before ShelfData is added, so that it starts with this limit. A limit of 0 still
  // has to leave the top app.
  Resources<ShelfConfig>::Register(
      "ShelfConfig", [] { return ShelfConfig{.EnableAppsLimit = true, .MaxAppsCount = 0}; });
  Open([](Scene& scene) { scene.AddObject("Data").Add<ShelfData>(); });
  AwaitShelf();
  EXPECT_THAT(Ids(ShelfData::ShelfRotationLogic()), ElementsAre("test.a"));
}

TEST(ShelfExtensions, TakesAStoreAddressApart) {
  // The digits after "id" are the app, "ct" is the second field and "pt" the third. Other
  // parameters and the part after # are dropped, and an address without an id gets the default
  // one.
  EXPECT_THAT(
      ShelfExtensions::ParseAppStoreUrl("https://store/kids/id123?xct=1&pt=45&ct=spring#top"),
      FieldsAre("123", "spring", "45"));
  EXPECT_THAT(ShelfExtensions::ParseAppStoreUrl("https://store/kids"),
              FieldsAre(ShelfExtensions::kDefaultAppId, "", ""));
}

}  // namespace
}  // namespace Korrelo::Lumeta
