/*
 * Checks which addresses leave the app when links are tapped in the settings footer or in a text,
 * and what listeners hear of it. The fixture records the id of each announced click, while
 * Opened() gives the addresses, so a test can tell a link that was announced from one that was
 * followed. After a use a link rests for a second, and the tests either wait that out or tap
 * within it on purpose.
 */
#include "app/native/my_native_bindings.h"
#include "engine/input/event_system.h"
#include "engine/ui/text.h"
#include "parents/links/link_opener_old.h"
#include "parents/links/maker_addresses.h"
#include "parents/links/text_link_opener.h"
#include "tests/environment/test_build_flags.h"
#include "tests/parents/for_parents/for_parents_test.h"
#include "tests/support/text_fit.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {
namespace {

using namespace testing;

class Links : public ForParentsTest {
 protected:
  Links() {
    LinkOpener::OnLinkClicked.Subscribe(
        _listener, [this](const std::string& id, const std::string&) { _clicked.push_back(id); });
  }

  // The opener is added to a text that already has its markup, and setUp runs while the scene is
  // still being built, so links added there are known before the first frame.
  template <class Opener>
  Opener& LaunchWithText(std::string markup, std::function<void(Opener&)> setUp = [](Opener&) {}) {
    LaunchInto([=](Scene& scene) {
      AddStandardEventSystem(scene);
      Text& text = AddText(AddCanvas(scene, "Canvas"), "Words", markup);
      text.raycastTarget = true;
      setUp(text.Object().Add<Opener>());
    });
    Step();
    return ObjectNamed("Words").Require<Opener>();
  }

  static Text& Words() { return ObjectNamed("Words").Require<Text>(); }
  // Text boxes and touches count y from opposite edges, hence the flip. A link that the text does
  // not contain makes value() throw, so finding one also proves that its id is in the markup.
  static Pixel On(std::string_view linkId) {
    const Vec2 point = FlipScreenY(Words().LinkBox(linkId).value().Center());
    return {point.x, point.y};
  }

  Owner _listener;
  std::vector<std::string> _clicked;
};

TEST_F(Links, TheFooterOpensTheMakersAddressesOnceForADoubleTap) {
  Enter();
  GoTo("Settings");
  for (const char* id : {"privacy", "terms", "korrelo", "contact_us"}) {
    TapAndWait(id);
    TapAndWait(id);
  }
  EXPECT_THAT(Opened(),
              ElementsAre("https://korrelo.example.net/privacy-policy/",
                          "https://korrelo.example.net/terms-of-use", "https://korrelo.example.net",
                          "mailto:hello@korrelo.example.net?subject=Lumeta%20build%20" +
                              MyNativeBindings::GetBuildNumber() + "%20Feedback"));
  EXPECT_THAT(_clicked, ElementsAre("privacy", "terms", "korrelo", "contact_us"));
  // The subject takes its name from the end of the package: "com.korrelo.my.game" loses its first
  // two parts, and "my.game" becomes "My game" with the space encoded.
  EXPECT_THAT(MakerAddresses::FeedbackMail("com.korrelo.my.game"), HasSubstr("=My%20game%20build"));
}

TEST_F(Links, RatingWithoutTheListOfAppsSaysThatThereIsNoInternet) {
  Enter();
  GoTo("Settings");
  TapAndWait("rate_us");
  EXPECT_THAT(Outbox("alert"), SizeIs(1));
  EXPECT_THAT(Opened(), IsEmpty());
  EXPECT_THAT(_clicked, IsEmpty());

  InEveryLanguage([this] {
    // Each round closes the alert that the round before left open, the first one being from the
    // tap above, and then raises a new one in the current language.
    Tap("AlertPositive");
    Advance(600ms);  // A link rests for a second after each use.
    TapAndWait("rate_us");
    EXPECT_EQ(Seen("AlertTitle").text, Localization::Translate("popup-title-error-internet"));
    ExpectTextsFit(ObjectNamed("AlertCard"));
  });
}

TEST_F(Links, RatingOpensTheStorePageThatTheListNames) {
  LumetaServer server;
  Enter({.server = server.Url()});
  GoTo("Settings");
  TapAndWait("rate_us");
  EXPECT_THAT(Opened(), ElementsAre("https://korrelo.example.net/samples/lumeta"));
}

TEST_F(Links, AListedLinkHasItsStoresAddressAndNeitherAMissNorHidingLocksTheOpener) {
  auto& opener = LaunchWithText<LinkOpener>("");
  opener._linkDictionaries = {{"", "more", "https://apple.test", "market://x", "amzn://x"}};
  opener.OnButtonClick("unknown");
  for (const Store store : {Store::STORE_APPLE, Store::STORE_GOOGLE_PLAY, Store::STORE_AMAZON}) {
    TestBuildFlags().store = store;
    opener.OnButtonClick("more");
    // Hiding and showing the opener ends its rest. Without this the second and third stores would
    // be tapped within the second, and their addresses would be missing.
    opener.Object().SetActive(false);
    opener.Object().SetActive(true);
  }
  EXPECT_THAT(Opened(), ElementsAre("https://apple.test", "market://x", "amzn://x"));
}

TEST_F(Links, ALinkInATextDimsUnderTheFingerAndMovesToTheAmazonDomain) {
  TestBuildFlags().store = Store::STORE_AMAZON;
  LaunchWithText<TextLinkOpener>(R"(Read <link="https://a.net/">this</link> now)",
                                 [](LinkOpener& opener) { opener.AddLink("https://a.net/"); });
  Tap(Pixel{20, 20});
  Press(On("https://a.com/"));
  EXPECT_THAT(Words().GetText(), HasSubstr("><alpha=#BB>this<"));
  Release();
  EXPECT_THAT(Words().GetText(), Not(HasSubstr("alpha")));
  EXPECT_THAT(Opened(), ElementsAre("https://a.com/"));
}

TEST_F(Links, TheOldOpenerKnowsOnlyItsThreeLinksAndAnnouncesNothing) {
  TestBuildFlags().store = Store::STORE_AMAZON;
  auto& opener = LaunchWithText<LinkOpenerOld>(R"(<link="terms">Terms</link>)");
  Tap(On("terms"));
  // This press falls into the rest that the tap on "terms" began. The next one comes after the
  // rest and still opens nothing, so only one address is expected.
  opener.OnLinkPressed("privacy");
  Advance(1100ms);
  opener.OnLinkPressed("korrelo");
  EXPECT_THAT(Opened(), ElementsAre("https://korrelo.example.com/terms-of-use"));
  EXPECT_THAT(SoundsPlayed(), Contains("click").Times(5));
  EXPECT_THAT(_clicked, IsEmpty());
}

}  // namespace
}  // namespace Korrelo::Lumeta
