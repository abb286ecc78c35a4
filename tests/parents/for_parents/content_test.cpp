/*
 * Publishes documents and pictures on a test server, visits the parents' pages, and checks what is
 * fetched, shown, cached and committed. A test builds its content with Picture() and Document(),
 * puts it out with Publish(), then calls Enter() for the first visit and Revisit() for later ones.
 * Results are read from the screen, the shared content, the server's request counts, the cache
 * folder and the committed version in the preferences. Request counts and version numbers run on
 * through a test, so the expected numbers depend on the order of its steps.
 */
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>

#include "app/storage/app_preferences.h"
#include "engine/device/disk.h"
#include "engine/ui/text.h"
#include "parents/content/page_content.h"
#include "tests/parents/for_parents/for_parents_test.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {
namespace {

using Json = nlohmann::json;
using namespace testing;

const std::string kMetadata = "/apps-parents-page/for-parents/android/metadata.json";
const Color kRed = Color::Hex(0xFF0000);
const Color kGreen = Color::Hex(0x00FF00);
const Color kBlue = Color::Hex(0x0000FF);

class ForParentsContent : public ForParentsTest {
 protected:
  // Hides the base Enter(), so a plain call in these tests runs against _server.
  void Enter() { ForParentsTest::Enter({.server = _server.Url()}); }

  // Puts a plain picture on the server, and gives the reference to it.
  Json Picture(const std::string& path, Color color) {
    // The md5 in the reference is the path plus the colour code, not a digest of the bytes. The
    // same path with another colour therefore counts as a changed picture, and a repeated call
    // also replaces what the server gives at that path.
    _server.Serve("/pictures/" + path, Texture::Solid({30, 20}, color).EncodePng());
    return {{"md5", path + ColorCode(color)}, {"path", path}};
  }

  static Json Document(const std::string& title, Json home, Json gallery = Json::array()) {
    home["title"] = title;
    // There is a single app, so the gallery passed in is Promos[0].Gallery in the content and
    // ImageBlock0 on the page.
    return {{"homepage", home},
            {"cross-promotion", Json::array({{{"title", "App"}, {"attachments", gallery}}})},
            {"faq", Json::array()}};
  }

  // Each call is a new version.
  void Publish(const std::string& content) {
    // The md5 of the metadata is a counter, so even unchanged content counts as an update.
    // Committed() can then be compared with the number of the call: once the second Publish() is
    // committed in full, it gives "2".
    _server.Serve("/content.json", content);
    _server.Serve(kMetadata, Json{{"md5", std::to_string(++_version)},
                                  {"root", _server.Url("/pictures")},
                                  {"data", _server.Url("/content.json")}}
                                 .dump());
  }

  std::string Title() const { return Seen("AboutPage/Heading").text; }
  // One pixel is enough, as the test pictures are of a single colour.
  static Color HomeColor() { return SharedContent<HomeContent>()->ImgData->Texture.PixelAt({}); }
  // Each picture of the first gallery, as it comes into view.
  std::vector<Color> GalleryColors() {
    GoTo("Our apps");
    const ImageList& gallery = SharedContent<ProductsContent>()->Promos[0].Gallery;
    std::vector<Color> colors;
    for (std::size_t i = 0; i < gallery.size(); ++i) {
      if (i > 0) TapAndWait("ImageBlock0/Next");
      // Read only after the tap has brought the picture into view, since one away from the screen
      // may hold no texture. A picture that has none gives kClear, so a bad one shows up in the
      // list and does not stop the loop.
      colors.push_back(gallery[i]->Texture ? gallery[i]->Texture.PixelAt({}) : kClear);
    }
    return colors;
  }
  std::string PictureInView(const std::string& block) const {
    for (const auto& picture : ObjectNamed(block + "/Strip").Children()) {
      // The strip holds the pictures side by side, and the one in view is the one that lies within
      // a unit of the gallery's own position. In the middle of a slide there may be none, which
      // gives an empty name.
      if (Distance(picture->Position(), PositionOf(block + "/Gallery")) < 1) {
        return Sight(*picture).sprite;
      }
    }
    return "";
  }
  static std::string Committed() {
    return AppPreferences::GetString(AppSection::Parental, AppStorageKey::Meta);
  }
  static std::string CacheFile(const std::string& name) {
    return Disk().PersistentFolder() + "/parental/" + name;
  }
  std::size_t Requests(const std::string& path) const { return _server.Received(path).size(); }

  LumetaServer _server;
  int _version = 0;
};

TEST_F(ForParentsContent, TheSamplesFillEveryPageAndTheirLinksOpen) {
  // Nothing has been published, so the server gives its own samples.
  Enter();
  EXPECT_FALSE(IsActive("Preloader"));
  EXPECT_THAT(Title(), StartsWith("Sample"));
  EXPECT_EQ(Seen("Welcome/Picture").sprite, "home.png");
  const auto link =
      ObjectNamed("Welcome/Paragraph").Require<Text>().LinkBox("https://korrelo.example.net/about");
  // The link's box and the tap count y from opposite edges of the screen, so without the flip the
  // tap would miss the link.
  const Vec2 point = FlipScreenY(link.value().Center());
  TapAndWait(Pixel{point.x, point.y});

  GoTo("Our apps");
  EXPECT_FALSE(IsActive("NoApps"));
  EXPECT_TRUE(IsActive("TextBlock2/PlainButton"));
  EXPECT_FALSE(IsActive("TextBlock3"));
  EXPECT_EQ(ObjectNamed("TextBlock1/IconButton").Child(0).Require<Image>().GetSprite().Name(),
            "roads/icon.png");
  EXPECT_EQ(PictureInView("ImageBlock0"), "orchard/1.png");
  TapAndWait("ImageBlock0/Next");
  EXPECT_EQ(PictureInView("ImageBlock0"), "orchard/2.png");
  TapAndWait("TextBlock0/IconButton");
  // The first address comes from the link tapped on the welcome page, the second from the icon
  // button just above.
  EXPECT_THAT(Opened(), ElementsAre("https://korrelo.example.net/about",
                                    "https://korrelo.example.net/apps/orchard"));

  GoTo("Questions");
  EXPECT_THAT(Seen("Question2/Question").text, StartsWith("Sample"));
  EXPECT_FALSE(IsActive("Question3"));
}

TEST_F(ForParentsTest, TheNextRunShowsTheCommittedCopyWithoutAServer) {
  // The server lives only inside the earlier run, and this test uses the base fixture, whose plain
  // Enter() gives no address. What the second run shows can come only from the committed copy.
  EarlierRun([this] {
    LumetaServer server;
    Enter({.server = server.Url()});
  });
  Enter();
  EXPECT_THAT(Seen("AboutPage/Heading").text, StartsWith("Sample"));
  EXPECT_EQ(Seen("Welcome/Picture").sprite, "home.png");
  EXPECT_FALSE(IsActive("Preloader"));
}

TEST_F(ForParentsContent, OnlyWhatIsNewOrLostIsFetched) {
  const Json home = Picture("Home.png", kRed);
  const Json gallery = {Picture("a.png", kGreen), Picture("b.png", kBlue)};
  Publish(Document("One", home, gallery).dump());
  Enter();
  // The version has not changed, so this visit fetches neither the document nor a picture: the
  // counts stay at 1 and 3.
  Revisit();
  EXPECT_EQ(Requests("/content.json"), 1);
  EXPECT_EQ(Requests("/pictures/*"), 3);
  // The stored name is the path in lower case with another .png added, so Home.png becomes
  // home.png.png.
  EXPECT_TRUE(Disk().Exists(CacheFile("home.png.png")));

  // Only the title differs. The document is new, but its pictures keep their md5s and are taken
  // from the disk.
  Publish(Document("Two", home, gallery).dump());
  Revisit();
  EXPECT_EQ(Committed(), "2");
  EXPECT_EQ(Requests("/pictures/*"), 3);

  Disk().Delete(CacheFile("a.png.png"));
  Disk().Write(CacheFile("b.png.png"), "spoilt");
  Revisit();
  Revisit();
  // The three first fetches, one for the deleted file and one for the spoilt file make 5. A
  // picture fetched again on both visits would push the count higher.
  EXPECT_EQ(Requests("/pictures/*"), 5);
  EXPECT_THAT(GalleryColors(), ElementsAre(IsNear(kGreen), IsNear(kBlue)));

  // The stored document is cut down to a lone brace while the version stays the same, so the pages
  // must recover from it without a new Publish().
  Disk().Write(CacheFile("data.json"), "{");
  Revisit();
  Revisit();
  EXPECT_EQ(Title(), "Two");
}

// At 2048x1536 a unit of the pages is 1536/1080 pixels: a gallery 400 units high takes 569.
TEST_F(ForParentsContent, APictureIsMadeNoLargerThanItsPlaceButStoredAsItCame) {
  const std::string photo = Texture::Solid({2000, 2000}, kGreen).EncodePng();
  _server.Serve("/pictures/photo.png", photo);
  _server.Serve("/pictures/home.png", Texture::Solid({3000, 1000}, kRed).EncodePng());
  Json document = Document("Big", {{"md5", "home"}, {"path", "home.png"}},
                           {{{"md5", "photo"}, {"path", "photo.png"}}});
  // The page shows twelve apps: the thirteenth's picture is stored, but not made.
  Json& apps = document["cross-promotion"];
  // Document() has already put in one app, so eleven more make twelve, and the one added next gets
  // index 12, read below as promos[12].
  for (int i = 1; i < 12; ++i) apps.push_back({{"title", "More"}});
  apps.push_back(
      {{"title", "Unseen"}, {"attachments", Json::array({Picture("unseen.png", kBlue)})}});
  Publish(document.dump());
  ForParentsTest::Enter({.screen = {2048, 1536}, .server = _server.Url()});

  // This reference is used across the scene changes below, so the shared content has to outlive
  // the scene.
  const auto& promos = SharedContent<ProductsContent>()->Promos;
  // The shape is kept: 3000x1000 is three to one, and 911 / 3 rounds to 304.
  EXPECT_EQ(SharedContent<HomeContent>()->ImgData->Texture.Size(), IVec2(911, 304));
  GoTo("Our apps");
  EXPECT_EQ(promos[0].Gallery[0]->Texture.Size(), IVec2(569, 569));
  EXPECT_FALSE(promos[12].Gallery[0]->Texture);
  EXPECT_EQ(Disk().Read(CacheFile("photo.png.png")), photo);
  EXPECT_TRUE(Disk().Exists(CacheFile("unseen.png.png")));
  EXPECT_EQ(Committed(), "1");

  // Gone with the scene, and made again from the stored copy at the next visit.
  Scenes::Load("MainMenu");
  AdvanceUntilScene("MainMenu");
  EXPECT_FALSE(promos[0].Gallery[0]->Texture);
  Revisit();
  GoTo("Our apps");
  EXPECT_EQ(promos[0].Gallery[0]->Texture.Size(), IVec2(569, 569));
  // One request each for home, photo and unseen. Making the textures again after the scene has
  // gone adds none.
  EXPECT_EQ(Requests("/pictures/*"), 3);
}

// The least recently used go first, but never one that the content shown or committed names.
TEST_F(ForParentsContent, TheFolderKeepsWithinItsBound) {
  namespace fs = std::filesystem;
  // Sets back the time of the last write, by which the cache judges how long ago a file was used.
  const auto age = [](const std::string& name, int days) {
    fs::last_write_time(CacheFile(name),
                        fs::file_time_type::clock::now() - std::chrono::hours(24 * days));
  };
  const Json home = Picture("home.png", kRed);
  Publish(Document("One", home).dump());
  Enter();
  // This makes the home picture the oldest file of all, so by age alone it would go first. It has
  // to stay because the content names it.
  age("home.png.png", 30);
  for (const auto& [name, days] : {std::pair("older.png.png", 25), {"old.png.png", 20}}) {
    // Each file is 40 << 20 = 41943040 bytes. The two together go over the bound but one alone
    // does not, so removing the older is enough and the other must survive.
    Disk().Write(CacheFile(name), std::string(40 << 20, 'x'));
    age(name, days);
  }
  // The new picture makes this an update with something to store, after which the folder is
  // brought back within its bound.
  Publish(Document("Two", home, Json::array({Picture("new.png", kGreen)})).dump());
  Revisit();
  EXPECT_EQ(Committed(), "2");
  EXPECT_FALSE(Disk().Exists(CacheFile("older.png.png")));
  EXPECT_TRUE(Disk().Exists(CacheFile("old.png.png")));
  EXPECT_TRUE(Disk().Exists(CacheFile("home.png.png")));
  EXPECT_TRUE(Disk().Exists(CacheFile("data.json")));
}

TEST_F(ForParentsContent, PicturesWithLikeNamesStayApart) {
  const Json one = Picture("x/1.png", kRed);
  const Json eleven = Picture("x/11.png", kGreen);
  const Json namesake = Picture("y/1.PNG", kBlue);
  // The names share a beginning, or differ only in folder and case, and the first picture is
  // listed twice. Four places are thus filled by three requests, and each must get its own colour.
  Publish(Document("All", Json::object(), {one, eleven, namesake, one}).dump());
  Enter();
  const auto all = ElementsAre(IsNear(kRed), IsNear(kGreen), IsNear(kBlue), IsNear(kRed));
  EXPECT_THAT(GalleryColors(), all);
  Revisit();
  EXPECT_THAT(GalleryColors(), all);
  EXPECT_EQ(Requests("/pictures/*"), 3);

  // One after the other, they have the same file.
  for (const auto& [home, color] : {std::pair(one, kRed), {namesake, kBlue}, {one, kRed}}) {
    Publish(Document("Alone", home).dump());
    Revisit();
    EXPECT_THAT(HomeColor(), IsNear(color));
  }
}

TEST_F(ForParentsContent, AnUpdateWithABadPictureLeavesTheCommittedCopyWhole) {
  Publish(Document("Old", Picture("home.png", kRed)).dump());
  Enter();
  const Json update = Document("New", Picture("home.png", kGreen),
                               {Picture("good.png", kBlue), Picture("bad.png", kBlue)});
  // The first is no picture at all, the second is 5000 pixels wide, and the third starts with a
  // proper picture but is padded past the limit on a file's bytes.
  for (const std::string& bad :
       {std::string("not a picture"), Texture::Solid({5000, 1}, kBlue).EncodePng(),
        Texture::Solid({8, 8}, kBlue).EncodePng() + std::string(Texture::kMaxFileBytes, '\0')}) {
    Publish(update.dump());
    _server.Serve("/pictures/bad.png", bad);
    Revisit();
    // The new content is shown even with a picture missing, but it is committed only when all its
    // pictures are there, so the version stays at 1.
    EXPECT_EQ(Title(), "New");
    EXPECT_EQ(Committed(), "1");
  }

  EXPECT_TRUE(Logged("more than any picture needs"));

  // Without metadata there is no update to show, so the pages fall back to the committed copy,
  // whose red home picture must not have been overwritten by the green one.
  _server.Fail(kMetadata);
  Revisit();
  EXPECT_EQ(Title(), "Old");
  EXPECT_THAT(HomeColor(), IsNear(kRed));

  Picture("bad.png", kBlue);
  Publish(update.dump());
  Revisit();
  // The first document was version 1, the three bad rounds were 2 to 4, and this is 5. The good
  // picture was kept from the first round, hence its single request.
  EXPECT_EQ(Committed(), "5");
  EXPECT_EQ(Requests("/pictures/good.png"), 1);
}

// A picture that keeps its path but not its md5 waits on the disk beside the file that the
// committed copy needs, and is held only while its place is near the screen, as any other is.
TEST_F(ForParentsContent, AReplacedPictureWaitsOnTheDiskAndIsHeldOnlyNearTheScreen) {
  Publish(Document("Old", Picture("home.png", kRed), Json::array({Picture("a.png", kRed)})).dump());
  Enter();
  // Kept to show that the red file stays the same byte for byte while the green one waits under
  // the same path.
  const std::optional<std::string> oldGallery = Disk().Read(CacheFile("a.png.png"));
  const Json update = Document("New", Picture("home.png", kGreen),
                               {Picture("a.png", kGreen), Picture("bad.png", kBlue)});
  Publish(update.dump());
  _server.Serve("/pictures/bad.png", "not a picture");
  Revisit();
  EXPECT_EQ(Committed(), "1");
  EXPECT_EQ(Disk().Read(CacheFile("a.png.png")), oldGallery);
  const ImageList& gallery = SharedContent<ProductsContent>()->Promos[0].Gallery;
  EXPECT_FALSE(gallery[0]->Texture) << "its page is not shown";
  EXPECT_THAT(HomeColor(), IsNear(kGreen));
  // The replacement is shown from where it waits, and the bad picture leaves its place empty.
  EXPECT_THAT(GalleryColors(), ElementsAre(IsNear(kGreen), kClear));
  GoTo("About");
  // Gives the page time to go and its pictures time to be let go.
  Advance(3s);
  EXPECT_FALSE(gallery[0]->Texture) << "its page has gone";

  Picture("bad.png", kBlue);
  Publish(update.dump());
  Revisit();
  EXPECT_EQ(Committed(), "3");
  EXPECT_THAT(GalleryColors(), ElementsAre(IsNear(kGreen), IsNear(kBlue)));
  // With every picture there the update is committed: the waiting file takes over the old name,
  // and the folder it waited in is removed.
  EXPECT_EQ(Disk().Read(CacheFile("a.png.png")), Texture::Solid({30, 20}, kGreen).EncodePng());
  EXPECT_FALSE(Disk().FolderExists(CacheFile("replacing")));
}

TEST_F(ForParentsContent, ABadDocumentIsRefusedAndTheCommittedCopyShown) {
  const Json good = Document("Good", Picture("home.png", kRed));
  Publish(good.dump());
  Enter();

  // Copies the good document and changes the one value at the given JSON pointer, adding it if it
  // is not there. Each case made this way has a single thing wrong with it.
  const auto with = [&](const char* where, Json value) {
    Json document = good;
    document[Json::json_pointer(where)] = std::move(value);
    return document.dump();
  };
  const std::map<std::string, std::string> documents = {
      {"truncated", good.dump().substr(0, 40)},
      {"deep", std::string(100'000, '[') + std::string(100'000, ']')},
      {"huge", with("/padding", std::string(1'000'000, 'x'))},
      {"endless text", with("/homepage/description", std::string(100'000, 'x'))},
      {"endless gallery", with("/cross-promotion/0/attachments", Json(500, good["homepage"]))},
      {"number for a text", with("/homepage/title", 7)},
      {"text for a list", with("/faq", "none")},
      {"no questions", R"({"homepage": {}, "cross-promotion": []})"},
      {"leads to itself", Json{{"md5", "x"}, {"data", _server.Url("/content.json")}}.dump()},
  };
  for (const auto& [name, text] : documents) {
    SCOPED_TRACE(name);
    // Counted before publishing, so that each document must be refused exactly once, with no
    // second try in the same visit.
    const int refusals = TimesLogged("document is refused");
    Publish(text);
    Revisit();
    EXPECT_EQ(TimesLogged("document is refused"), refusals + 1);
    EXPECT_EQ(Title(), "Good");
    EXPECT_EQ(Committed(), "1");
    EXPECT_FALSE(IsActive("Preloader"));
  }

  _server.Mend();
  _server.Drop("/apps-parents-page/for-parents/content.json");
  Revisit();
  EXPECT_EQ(Title(), "Good");

  // Apart from its title this is the good document, so the title would change to Planted if an
  // address on the disk were followed.
  Disk().Write(CacheFile("planted.json"), with("/homepage/title", "Planted"));
  _server.Serve(kMetadata,
                Json{{"md5", "y"}, {"data", "file://" + CacheFile("planted.json")}}.dump());
  Revisit();
  EXPECT_EQ(Title(), "Good");
}

TEST_F(ForParentsContent, BrokenReferencesAreSkippedAndAppsMayShareAnIconAndALink) {
  const Json icon = Picture("icon.png", kGreen);
  // The home picture lacks an md5, one gallery entry lacks a path, and the other has a path that
  // leads upwards. None of them is requested, and the rest of the document is still committed.
  Json document = Document("Title", {{"path", "no-md5.png"}},
                           {{{"md5", "no-path"}}, {{"md5", "up"}, {"path", "x/.."}}});
  Json& apps = document["cross-promotion"];
  apps[0].update(
      {{"url", "https://a.example"}, {"button_icon", "icon.png"}, {"icon_md5", icon["md5"]}});
  // The first app is copied twice, so both copies share an icon and a link, and the icon is
  // fetched once. The third app has an address that must not open.
  apps = {apps[0], apps[0], {{"title", "Odd"}, {"url", "file:///etc/passwd"}}};
  Publish(document.dump());
  Enter();
  EXPECT_EQ(Committed(), "1");
  EXPECT_EQ(Requests("/pictures/*"), 1);

  GoTo("Our apps");
  for (const std::string block : {"TextBlock0", "TextBlock1"}) {
    EXPECT_THAT(ColorAt(block + "/icon.png"), IsNear(kGreen));
    TapAndWait(block + "/IconButton");
  }
  ScrollToEnd();
  TapAndWait("TextBlock2/PlainButton");
  // Three buttons were tapped but only two addresses were opened; the third tap ends in the log
  // line below.
  EXPECT_THAT(Opened(), ElementsAre("https://a.example", "https://a.example"));
  EXPECT_TRUE(Logged("Refused to open"));
}

TEST_F(ForParentsContent, AStalledServerHoldsNothingUpAndItsLateAnswerIsLost) {
  _server.Stall(kMetadata);
  LetRequestsHang();
  Enter();
  EXPECT_TRUE(IsActive("Preloader"));
  GoTo("Settings");
  EXPECT_TRUE(IsActive("SettingsPage"));

  // The scene is left while the request still hangs, so the answer released below comes when the
  // page that asked for it has gone.
  Scenes::Load("MainMenu");
  AdvanceUntilScene("MainMenu");
  _server.Release();
  Advance(1s);
  EXPECT_FALSE(Logged("CheckContentUpdate"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
