/*
 * Sends requests to a small server inside the test and collects every outcome in one list. Text,
 * failures and pictures are written there by the requester's three events, so a missing or doubled
 * report shows at once. The last test asks the device bridge for its Android version instead.
 */
#include "app/storage/app_storage.h"
#include "app/web/internet_manager.h"
#include "app/web/web_content_requester.h"
#include "app/web/web_request_extensions.h"
#include "platform/desktop/desktop_services.h"
#include "tests/support/engine_test.h"
#include "tools/server/loopback_server.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;

class WebTest : public EngineTest {
 protected:
  WebTest() {
    Configure({.server = server.Url()});
    // The requester owns these subscriptions itself, so they end with it.
    requester.SubscribeOnSuccess(requester, [this](const std::string& s) { heard.push_back(s); });
    requester.SubscribeOnFail(requester, [this] { heard.push_back("failure"); });
    requester._onTextureRequestSuccess.Subscribe(
        requester, [this](const std::string& url, const Texture& picture) {
          heard.push_back(url + " " + std::to_string(picture.Size().x));
        });
  }

  LoopbackServer server;
  // Opened as the member is initialised, so the requester exists when the constructor's body
  // subscribes to it.
  WebContentRequester& requester = Open().AddObject("Requester").Add<WebContentRequester>();
  std::vector<std::string> heard;
};

TEST_F(WebTest, AGetGivesItsTextOrSaysWhyNot) {
  server.Serve("/data.json", "text");
  // The second path is not served, so it answers with a 404 and must give a failure that names the
  // reason.
  for (const char* path : {"/data.json", "/a/metadata.json"}) {
    requester.SendRequest(server.Url(path));
    WaitForHttp();
  }
  EXPECT_TRUE(Logged("metadata.json: HTTP Error: HTTP 404"));

  SetNetwork(false);
  EXPECT_FALSE(InternetManager::IsInternetWorking());
  requester.SendRequest(server.Url("/data.json"));
  // There is no answer to wait for without a network: one step is enough for the failure.
  Step();
  EXPECT_TRUE(Logged("data.json: Error: "));
  EXPECT_THAT(heard, ElementsAre("text", "failure", "failure"));
}

TEST_F(WebTest, APostSendsJson) {
  // Sends back the content type in front of the body, so one string proves both the header and
  // that the é came through unharmed.
  server.Post("/echo", [](const ServerRequest& request) {
    return ServerReply{request.headers.at("content-type") + " " + request.body};
  });
  for (const char* path : {"/echo", "/absent"}) {
    requester.SendPostRequest(server.Url(path), R"({"a":"é"})");
    WaitForHttp();
  }
  EXPECT_THAT(heard, ElementsAre(R"(application/json {"a":"é"})", "failure"));
}

TEST_F(WebTest, OnlyAPictureThatArrivesAndDecodesIsReported) {
  server.Serve("/cdn/fox.png", Texture::Solid({7, 1}, kWhite).EncodePng());
  // Arrives without trouble but is no picture, despite its name.
  server.Serve("/cdn/broken.png", "<html>");
  AppStorage::SetDomain(server.Url("/cdn"));
  // Only file names are passed; the domain set above is put in front of them. The broken and the
  // absent one leave no entry at all, not even a failure, and the 7 is the width of the fox.
  for (const char* path : {"broken.png", "absent.png", "fox.png"}) requester.DownloadImage(path);
  WaitForHttp();
  Step(2);
  EXPECT_THAT(heard, ElementsAre(server.Url("/cdn/fox.png 7")));
}

TEST_F(WebTest, AnOldAndroidIsNotedOnceTheDeviceHasAnswered) {
  DesktopBridge& bridge = Services().GetBridge();
  // Android 8.0 is level 26, so 25 is the newest that counts as old.
  Profile().apiLevel = 25;
  const std::string name = "android.os.Build$VERSION";
  const NativeValue version = bridge.Class(name);
  bridge.Remove(name);
  // An error is no answer and must not be kept as one: the same question succeeds below once the
  // class is back.
  EXPECT_THROW(WebRequestExtensions::IsAndroidOldVersion(), BridgeError);

  bridge.Define(name, [version] { return version; });
  EXPECT_EQ(WebRequestExtensions::WithCertificateHandlerIfNeeded({.url = "a"}).url, "a");
  EXPECT_TRUE(WebRequestExtensions::IsAndroidOldVersion());
  // The version was needed twice by now, but the note is written once.
  EXPECT_EQ(TimesLogged("Android < 8.0 detected"), 1);
}

}  // namespace
}  // namespace Korrelo::Lumeta
