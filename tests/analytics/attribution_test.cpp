/*
 * Follows an attribution token from Prefs to the server: a send that fails, or a reply that does
 * not settle the matter, leaves it stored, and the finished post removes it. The tests drive the
 * sender by launching and by calling TrackFirstStart again, then compare the server's requests
 * with the log and Prefs.
 */
#include "analytics/attribution/ad_attribution_token_service.h"
#include "tests/analytics/analytics_test.h"

namespace Korrelo::Lumeta {
namespace {

constexpr const char* kAds = "/stat/ads/apple/search-ads";

class AdAttribution : public AnalyticsTest {};

TEST_F(AdAttribution, WithoutATokenNothingIsPosted) {
  Start();
  Step(2);
  EXPECT_TRUE(Logged("[MMP] AdAttributionRequest is null"));
  EXPECT_THAT(server.Received(kAds), IsEmpty());
}

TEST_F(AdAttribution, TheTokenIsKeptUntilItIsAcceptedAndNeverLogged) {
  Prefs::SetString("attribution-token", "s3cret");
  Profile().network = Reachability::NotReachable;
  Start();
  Step(2);
  int failures = 1;
  EXPECT_EQ(TimesLogged("token send FAILED"), failures);

  SetNetwork(true);
  const auto post = [&] {
    The<AdAttributionTokenServiceHost>().AdAttribution().TrackFirstStart();
    Step(3);
  };
  // The offline start counted one failure. 202 adds none yet keeps the token, then 400, 422 and
  // 500 bring the count to 2, 3 and 4.
  for (const int status : {202, 400, 422, 500}) {
    server.Serve(kAds, "what is s3cret?", status);
    post();
    failures += status >= 400;
    EXPECT_EQ(TimesLogged("token send FAILED"), failures) << status;
    EXPECT_TRUE(Prefs::Has("attribution-token")) << status;
  }

  server.Mend();
  post();
  post();
  // Four served statuses and the first post after Mend make five; the second finds no token and
  // sends nothing.
  ASSERT_THAT(server.Received(kAds), SizeIs(5));
  EXPECT_EQ(
      server.Received(kAds).back().body,
      R"({"attributionToken":"s3cret","vendorID":"no_vendor","bundleID":"com.korrelo.lumeta"})");
  EXPECT_FALSE(Prefs::Has("attribution-token"));
  EXPECT_FALSE(Logged("s3cret"));
}

}  // namespace

}  // namespace Korrelo::Lumeta
