/*
 * Covers the two identifiers that events wait for, the App Set ID and the install referrer, when
 * their services are slow, silent, failing or absent. The vendor ID holds back every event, the
 * referrer just the two start events, and in both cases reporting goes on without the service.
 * Delays are set in the device profile and passed with Advance, except in the last test, which
 * uses a real thread.
 */
#include "analytics/identifiers/android_install_referrer_provider.h"
#include "engine/device/phone.h"
#include "tests/analytics/analytics_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::MatchesRegex;

constexpr const char* kGuid = "[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}";

class AppSetId : public AnalyticsTest {};

TEST_F(AppSetId, EventsWaitForASlowOneAndKeepTheTimeWhenTheyWereQueued) {
  Profile().appSet.delay = 3s;
  Start();
  Sender().TrackShelfClose();
  // At 2.9 s the ID is still missing, so the events are held outside the queue; at 3.2 s it has
  // arrived and they are pending.
  Advance(2900ms);
  EXPECT_FALSE(Sender().HasPendingEvents());
  Advance(300ms);
  Flush();

  ASSERT_THAT(LastTypes(), ElementsAre("shelf-close", "session-start"));
  // The click on close was tracked at 0 s and the session at 1 s, but both were released at 3 s.
  // Different timestamps show that the time is taken at the call.
  EXPECT_LT(LastBatch()[0]["timestamp"], LastBatch()[1]["timestamp"]);
  EXPECT_THAT(AppSetIdManager::AppSetId(), MatchesRegex(kGuid));
  EXPECT_EQ(LastBatch()[0]["vendor_id"], AppSetIdManager::AppSetId());
  EXPECT_TRUE(Logged("[MMP.Analytics] Vendor ID - " + AppSetIdManager::AppSetId()));
}

TEST_F(AppSetId, ASilentServiceIsGivenUpAfterTenSeconds) {
  Profile().appSet.isSilent = true;
  Start();
  Advance(9800ms);
  EXPECT_FALSE(Prefs::Has("mmp_guid"));
  // The clock goes from 9.8 s to 10.2 s, across the ten-second limit. An ID made on the device is
  // then stored, and the held session and first start move into the queue.
  Advance(400ms);
  EXPECT_EQ(TimesLogged("App Set ID request timed out"), 2) << "the app's and the toolkit's";
  EXPECT_THAT(Prefs::GetString("mmp_guid"), MatchesRegex(kGuid));
  EXPECT_EQ(Sender().GetPendingEventCount(), 2);
}

TEST_F(AppSetId, APhoneWithNoneOfTheServicesStillReports) {
  for (const char* name :
       {"com.google.android.gms.appset.AppSet",
        "com.android.installreferrer.api.InstallReferrerClient", "com.korrelo.lumeta.AnalyticsSdk",
        "com.korrelo.lumeta.AttributionSdk"}) {
    // Removing the classes makes the lookup itself fail, which is a different path from a service
    // that answers with an error.
    Services().GetBridge().Remove(name);
  }
  Start();
  Advance(6s);
  Flush();
  EXPECT_TRUE(Logged("Failed to initialize App Set ID request: "));
  EXPECT_THAT(LastBatch().at(1)["vendor_id"].get<std::string>(), MatchesRegex(kGuid));
  EXPECT_EQ(LastBatch().at(1)["payload"].dump(), R"({"ab_test":null,"appsflyer_id":null})");
}

class InstallReferrer : public AnalyticsTest {};

TEST_F(InstallReferrer, OnlyTheStartEventsWaitForIt) {
  // A cached text that cannot be parsed must count as no cache, so the service is asked and its
  // answer replaces the text.
  Prefs::SetString("AndroidInstallReferrer", "{unreadable");
  Profile().installReferrer.delay = 8s;
  Start();
  Sender().TrackShelfClose();
  Advance(7s);
  // At 7 s the shelf event is pending alone. The referrer comes at 8 s and lets the session and
  // first start follow, and not until then is the first start marked as done.
  EXPECT_EQ(Sender().GetPendingEventCount(), 1);
  EXPECT_FALSE(Prefs::Has("FirstStartCompleted"));

  Advance(2s);
  EXPECT_EQ(Sender().GetPendingEventCount(), 3);
  EXPECT_EQ(Prefs::GetInt("FirstStartCompleted"), 1);
  EXPECT_THAT(Prefs::GetString("AndroidInstallReferrer"),
              testing::StartsWith(R"({"install_referrer":"utm_source=desktop&utm_medium=organic",)"
                                  R"("referrer_click_timestamp_seconds":0,)"));
}

TEST_F(InstallReferrer, ARefusalIsNotCached) {
  Profile().installReferrer.fails = true;
  Start();
  Advance(2s);
  Flush();
  // The session goes out without the key, and as nothing is stored, the refusal is not mistaken
  // for an answer later.
  EXPECT_FALSE(LastBatch().at(0)["payload"].contains("android_install_referrer"));
  EXPECT_FALSE(Prefs::Has("AndroidInstallReferrer"));
}

// Nothing but the provider's own flag orders the two threads here.
TEST_F(InstallReferrer, AnAnswerOnAnotherThreadIsSeenWholeWithoutItsFailingGetters) {
  NativeValue listener;
  bool isDisconnected = false;
  // The details offer one getter, so asking for any other value fails and its key must be left out
  // of the result.
  const NativeValue details = StandIn::Make({{"getInstallVersion", StandIn::Returning("7")}});
  const NativeValue client = StandIn::Make(
      {{"startConnection", [&](const NativeArgs& args) { return listener = args.at(0); }},
       {"getInstallReferrer", StandIn::Returning(details)},
       {"endConnection", [&](const NativeArgs&) { return isDisconnected = true; }}});
  Services().GetBridge().Define("com.android.installreferrer.api.InstallReferrerClient", [&] {
    const NativeValue builder = StandIn::Make({{"build", StandIn::Returning(client)}});
    return StandIn::Make({{"newBuilder", StandIn::Returning(builder)}});
  });

  AndroidInstallReferrerProvider::Fetch();
  // The thread joins when the test ends, before the listener and the flag, which are declared
  // earlier, are destroyed. Code 0 is the library's OK.
  const std::jthread store([&] { listener.Call("onInstallReferrerSetupFinished", 0); });
  ASSERT_TRUE(Eventually([] { return AndroidInstallReferrerProvider::GetReferrerData(); }));
  EXPECT_EQ(AndroidInstallReferrerProvider::GetReferrerData()->dump(),
            R"({"install_version":"7"})");
  // A plain bool written on the other thread: reading it here relies on the provider closing the
  // connection before it publishes the data.
  EXPECT_TRUE(isDisconnected);

  EXPECT_FALSE(Prefs::Has("AndroidInstallReferrer")) << "that is left to the main thread";
  Step();
  EXPECT_TRUE(Prefs::Has("AndroidInstallReferrer"));
}

}  // namespace

}  // namespace Korrelo::Lumeta
