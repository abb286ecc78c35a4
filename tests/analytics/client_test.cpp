/*
 * Exercises the path of an event from a Track call through the file store to the upload, and back
 * to the store when the server does not take it. Tests move simulated time with Advance and Step,
 * force an upload by dropping focus, and then compare what the server received with the files and
 * the pending count. A session is queued about a second after the start and the first-start event
 * at five seconds, so the times passed to Advance decide which events a batch holds. The last test
 * covers the toolkit's separate client, which has its own endpoint and format.
 */
#include <fmt/core.h>

#include "analytics/client/toolkit_client.h"
#include "engine/device/phone.h"
#include "engine/device/wall_clock.h"

#include "tests/analytics/analytics_test.h"

namespace Korrelo::Lumeta {
namespace {

class EventClient : public AnalyticsTest {};

TEST_F(EventClient, AFirstRunDeliversItsEventsInTheAgreedForm) {
  const std::int64_t start = WallClock::UnixSeconds();
  Start();
  Advance(2500ms);
  Sender().TrackOnBoardingPass();
  Advance(27s);
  EXPECT_THAT(server.Received(kEvents), IsEmpty());
  // The clock goes from 29.5 s to 30.5 s here, so the upload falls at about 30 s, which the x-date
  // check confirms in milliseconds.
  Advance(1s);

  const std::string head = R"({"bundle_id":"com.korrelo.lumeta","platform":"android",)"
                           R"("device":"tablet","vendor_id":")" +
                           Prefs::GetString("mmp_guid") + R"(","event_type":)";
  const std::string source =
      R"("android_install_referrer":{"google_play_instant":false,)"
      R"("install_begin_timestamp_seconds":0,"install_begin_timestamp_server_seconds":0,)"
      R"("install_referrer":"utm_source=desktop&utm_medium=organic","install_version":"1.0.0",)"
      R"("referrer_click_timestamp_seconds":0,"referrer_click_timestamp_server_seconds":0})";
  // The body is compared as text, so the order of the keys and the missing newline after the last
  // event are part of the agreed form. Timestamps are whole seconds: the onboarding call at 2.5 s
  // is stamped start + 2.
  const auto line = [&](const char* type, int second, const std::string& payload) {
    return fmt::format(R"({}"{}","timestamp":{},"payload":{}}})", head, type, start + second,
                       payload);
  };
  const std::string session =
      "{" + source + R"(,"app_version":"1.0.0","appsflyer_id":"desktop","device_model":")" +
      Phone().DeviceModel() + R"(","locale":"English","os_version":")" + Phone().OperatingSystem() +
      "\"}";
  const std::string first = R"({"ab_test":null,)" + source + R"(,"appsflyer_id":"desktop"})";

  ASSERT_THAT(server.Received(kEvents), SizeIs(1));
  const ServerRequest upload = server.Received(kEvents)[0];
  EXPECT_EQ(upload.method, "POST");
  EXPECT_EQ(upload.body, line("session-start", 1, session) + "\n" +
                             line("onboarding-pass", 2, "null") + "\n" +
                             line("first-start", 5, first));
  EXPECT_EQ(upload.headers.at("content-type"), "application/json");
  EXPECT_NEAR(std::stoll(upload.headers.at("x-date")) - start * 1000, 30'000, 100);
  EXPECT_THAT(EventFiles(), IsEmpty());
  EXPECT_THAT(server.Received("/apps/stat/events/batch"), IsEmpty());
}

TEST_F(EventClient, QuittingDeliversAndASecondRunSendsNoFirstStart) {
  EarlierRun([&] {
    Start();
    // Six seconds is past the first-start event at 5 s but well short of the timed upload at 30 s,
    // so the batch checked next was sent by the end of the run.
    Advance(6s);
  });
  EXPECT_THAT(LastTypes(), ElementsAre("session-start", "first-start"));
  const json vendorId = LastBatch()[0]["vendor_id"];

  // Neither service is needed any more.
  Profile().installReferrer.isSilent = true;
  // With both services out of action, the same vendor ID and the referrer in the payload can come
  // only from what the first run stored.
  Profile().appSet.fails = true;
  Start();
  Advance(31s);
  ASSERT_THAT(LastTypes(), ElementsAre("session-start"));
  EXPECT_EQ(LastBatch()[0]["vendor_id"], vendorId);
  EXPECT_TRUE(LastBatch()[0]["payload"].contains("android_install_referrer"));
}

TEST_F(EventClient, AnUpdateOfAnOlderInstallIsNoFirstStart) {
  // This stored value marks the install as one that was used before, so a missing first-start flag
  // does not count as a first start.
  Prefs::SetString("shelf-hash", "abc");
  Start();
  Advance(31s);
  EXPECT_THAT(LastTypes(), ElementsAre("session-start"));
  EXPECT_FALSE(Prefs::Has("AppsFlyerFirstLaunchCompleted"));
}

TEST_F(EventClient, EventsQueuedWithoutAServerArriveAfterARestart) {
  EarlierRun([&] {
    // No server is given to this run, so its click, session and first start stay in files for the
    // next one.
    LaunchInto([](Scene&) {});
    Sender().TrackShelfClick("com.é", true, "banner", 1);
    Advance(40s);
  });
  Profile().network = Reachability::NotReachable;
  Start();
  Advance(12s);
  Flush();
  EXPECT_THAT(server.Received(), IsEmpty());

  // Nothing but time passes after the network returns, so the client has to try again by itself.
  // Three events come from the first run and one session from the second; the order in which files
  // are read back is left open.
  SetNetwork(true);
  Advance(9s);
  EXPECT_THAT(LastTypes(),
              UnorderedElementsAre("shelf-click", "session-start", "first-start", "session-start"));
  EXPECT_THAT(server.Received(kEvents)[0].body,
              testing::HasSubstr(R"("payload":{"area":"banner","bundle_id":"com.é",)"
                                 R"("installed":true,"position":1})"));
  EXPECT_THAT(EventFiles(), IsEmpty());
}

TEST_F(EventClient, OnlyWhatTheServerAcceptedLeavesTheStore) {
  // The names in kept are those still stored after the answer, and so the ones that the next
  // upload must carry again.
  struct Case {
    std::string answer;
    std::vector<std::string> kept;
    int status = 200;
  };
  const std::vector<std::string> all = {"a", "b", "c"};
  // A readable result clears the batch except for the events listed under errors: keys match in
  // either case, a repeated index counts once and indices outside the batch are ignored. With
  // nothing succeeded the whole batch stays. So it does for a bad status, an error object, or text
  // that is cut, empty or nested too deeply. 4294967297 is 2^32 + 1 and would turn into index 1 if
  // cut to 32 bits, so that answer must be refused as a whole.
  const Case cases[] = {
      {R"({"data":{}})", {}},
      {R"({"Data":{"SUCCEEDED":2,"failed":1,"errors":[{"index":1},{"index":1}]}})", {"b"}},
      {R"({"data":{"succeeded":1,"failed":2,"errors":[{"index":5},{"index":-1}]}})", {}},
      {R"({"data":{"succeeded":0,"failed":1,"errors":[{"index":0}]}})", all},
      {R"({"data":{}})", all, 500},
      {R"({"error":{"code":0}})", all},
      {R"({"data":"fine"})", all},
      {R"({"data":{"succeeded":1,"errors":[{"index":4294967297}]}})", all},
      {R"({"data":{"succeeded":3)", all},
      {"", all},
      {"null", all},
      {std::string(200'000, '[') + std::string(200'000, ']'), all},
  };
  Start();
  Advance(6s);
  // Empties the store of the start events, so that the file counts below concern the three links
  // and one session.
  Flush();

  for (const auto& [answer, kept, status] : cases) {
    SCOPED_TRACE(answer.substr(0, 100));
    for (const std::string& name : all) Sender().TrackLinkClick(name);
    server.Serve(kEvents, answer, status);
    SetFocus(true);
    SetFocus(false);
    Step(2);
    server.Mend();
    // Regaining focus queued a session, behind the three.
    const std::size_t sessions = kept == all ? 1 : 0;
    // For the second answer the batch is a, b, c and the session at indices 0 to 3. Index 1
    // failed, so b alone stays, in one file.
    EXPECT_THAT(EventFiles(), SizeIs(kept.size() + sessions));

    // The mended server takes everything left over, which shows what was kept and also clears the
    // store for the next case.
    SetFocus(true);
    Flush();
    std::vector<std::string> resent = LastTypes();
    std::erase(resent, "session-start");
    EXPECT_EQ(resent, kept);
  }
}

TEST_F(EventClient, ASlowServerGetsOnePassAtATimeAndLosesNothing) {
  Start();
  Advance(2s);
  LetRequestsHang();
  server.Stall(kEvents);
  Flush();
  // The request arrives in real time, not with the frames. Without this wait the second flush
  // could come before the first pass has reached the server.
  ASSERT_TRUE(Eventually([&] { return !server.Received(kEvents).empty(); }));

  SetFocus(true);
  Flush();
  server.Release();
  WaitForHttp();
  // The second flush came while the first pass was still open, so it must not have sent a request
  // of its own.
  EXPECT_THAT(server.Received(kEvents), SizeIs(1));
  EXPECT_EQ(Sender().GetPendingEventCount(), 1) << "the session that began during the pass";
}

TEST_F(EventClient, QuittingDoesNotWaitForASilentServer) {
  Start();
  Advance(2s);
  server.Stall(kEvents);
  const auto before = std::chrono::steady_clock::now();
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
  // At two seconds the session is the one event queued. Its file must outlive the upload that got
  // no answer.
  EXPECT_THAT(EventFiles(), SizeIs(1));
}

TEST_F(EventClient, OnlyARegainOfFocusAfterTheFirstSecondStartsASession) {
  Profile().network = Reachability::NotReachable;
  Start();
  // Focus is lost and regained before the first second is over, so at 2 s the start's own session
  // is the one event. Being offline keeps events pending, where they can be counted.
  SetFocus(false);
  SetFocus(true);
  Advance(2s);
  EXPECT_EQ(Sender().GetPendingEventCount(), 1);
  SetFocus(false);
  EXPECT_EQ(Sender().GetPendingEventCount(), 1);
  SetFocus(true);
  EXPECT_EQ(Sender().GetPendingEventCount(), 2);
}

TEST_F(EventClient, TheToolkitsClientPostsAnArrayOfItsOwnEvents) {
  LaunchInto([](Scene&) {}, {.locale = "pt-BR", .server = server.Url()});
  auto& toolkit = MMP::Analytics::AnalyticsSenderHost::Instance()->AnalyticsSender();
  toolkit.TrackSessionBegin("pt");
  toolkit.TrackFirstStart(AbTestVariant{"gate", "b"}, std::nullopt);
  // A second first start is dropped by the client, so three calls leave two events and "again"
  // appears nowhere.
  toolkit.TrackFirstStart(std::nullopt, "again");
  Flush();

  const json batch = json::parse(server.Received("/apps/stat/events/batch").at(0).body);
  ASSERT_THAT(batch, SizeIs(2));
  // The country comes from the region of the device's locale, pt-BR, in its three-letter form; the
  // "pt" passed above names no country.
  EXPECT_EQ(batch[0]["payload"]["country_code"], "BRA");
  EXPECT_EQ(batch[1]["payload"].dump(),
            R"({"ab_test":{"experiment_key":"gate","variant_key":"b"},"appsflyer_id":null})");
  EXPECT_FALSE(toolkit.HasPendingEvents());
  EXPECT_THAT(server.Received(kEvents), IsEmpty());
}

}  // namespace

}  // namespace Korrelo::Lumeta
