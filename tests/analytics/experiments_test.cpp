/*
 * Walks the A/B test through its stored status, which decides what a start or a call may do next.
 * A request turns an install into Launched or Fail, and a success report turns Launched into
 * Success or SuccessFail. Tests set the status or let the app reach it, serve a reply, and read
 * the status back from AppPreferences, which lasts from one run to the next.
 */
#include "analytics/experiments/ab_test_requester.h"
#include "analytics/experiments/ab_test_result_poster.h"
#include "app/storage/app_preferences.h"
#include "tests/analytics/analytics_test.h"

namespace Korrelo::Lumeta {
namespace {

constexpr const char* kRequest = "/apps/ab-testing";
constexpr const char* kSuccess = "/apps/ab-testing/success";

class Experiments : public AnalyticsTest {
 protected:
  static std::string Stored(AppStorageKey key) {
    return AppPreferences::GetString(AppSection::ABTest, key);
  }
  static std::string Status() { return Stored(AppStorageKey::MainABTestStatus); }
  static void SetStatus(const std::string& name) {
    AppPreferences::SetString(AppSection::ABTest, AppStorageKey::MainABTestStatus, name);
  }
};

TEST_F(Experiments, AnInstallAsksOnceAndAFailedSuccessReportIsRetriedAtTheNextStart) {
  server.Fail(kSuccess);
  EarlierRun([&] {
    Start();
    Step(2);
    EXPECT_EQ(Status(), "Launched");
    EXPECT_EQ(json::parse(Stored(AppStorageKey::ParentalGate))["target"], "all");
    The<ABTestResultPoster>().PostABTestSuccess(AppStorageKey::ParentalGate);
    Step(3);
    EXPECT_EQ(Status(), "SuccessFail");
    // This mark of an older install would give Fail to an install without a status. The second
    // start must still go by the stored SuccessFail and repeat the report.
    Prefs::SetString("shelf-hash", "abc");
  });
  server.Mend();
  Start();
  Step(2);

  EXPECT_EQ(Status(), "Success");
  ASSERT_THAT(server.Received(kRequest), SizeIs(1));
  EXPECT_EQ(server.Received(kRequest)[0].body,
            R"({"bundle_id":"com.korrelo.lumeta","platform":"android",)"
            R"("experiment_key":["parental-gate"],"environment":"production"})");
  // One report failed in the first run and one was repeated by the second start; the request
  // itself went out once over both runs.
  ASSERT_THAT(server.Received(kSuccess), SizeIs(2));
  EXPECT_EQ(
      server.Received(kSuccess)[1].body,
      R"({"experiment_key":"parental-gate","variant_key":"control","environment":"production"})");
}

TEST_F(Experiments, ARunWithoutAServerDoesNotUseUpTheOneRequest) {
  LaunchInto([](Scene&) {});
  Step(3);
  // An empty status, unlike Fail, leaves a later start with a server free to ask.
  EXPECT_EQ(Status(), "");
}

TEST_F(Experiments, AnOlderInstallTakesNoPartButKeepsAStatusThatItHas) {
  Prefs::SetString("shelf-hash", "abc");
  Start();
  EXPECT_EQ(Status(), "Fail");
  for (const char* status : {"Launched", "Success", "SuccessFail"}) {
    SetStatus(status);
    EXPECT_FALSE(The<ABTestRequester>().TryRequestABTest());
    EXPECT_EQ(Status(), status);
  }
  EXPECT_THAT(server.Received("/apps/ab-testing*"), IsEmpty());
}

TEST_F(Experiments, EachKindOfReplyLeadsToItsStatus) {
  struct Case {
    const char* path;
    const char* reply;
    const char* status;
    int code = 200;
  };
  // An empty list is a valid answer meaning no part in the test, even with code 503, whereas text
  // or a list that cannot be read leaves NotRequested. The entry for x is passed over and the
  // wanted one after it still counts. A report that gets an error or a malformed reply stays
  // Launched. 4294967296 is 2^32, which would become 0 if cut to 32 bits, yet it must count as an
  // error just like 3.
  const Case cases[] = {
      {kRequest, "[]", "Fail"},
      {kRequest, "[]", "Fail", 503},
      {kRequest, "<html>", "NotRequested"},
      {kRequest, R"({"experiment_key":"parental-gate"})", "NotRequested"},
      {kRequest, "[7]", "NotRequested"},
      {kRequest, R"([{"experiment_key":"x"},{"experiment_key":"parental-gate"}])", "Launched"},
      {kSuccess, R"({"error":{"code":3}})", "Launched"},
      {kSuccess, R"({"error":{"code":4294967296}})", "Launched"},
      {kSuccess, R"({"data":"ok"})", "Launched"},
      {kSuccess, "[", "Launched"},
  };
  // With Fail stored, the start sends nothing of its own, so the total at the end equals the
  // number of cases.
  SetStatus("Fail");
  Start();
  for (const auto& [path, reply, status, code] : cases) {
    server.Serve(path, reply, code);
    // Each case starts from the status that its call needs, whatever the case before it left
    // behind.
    SetStatus(path == kRequest ? "NotRequested" : "Launched");
    if (path == kRequest) {
      The<ABTestRequester>().RequestABTest();
    } else {
      The<ABTestResultPoster>().PostABTestSuccess(AppStorageKey::ParentalGate);
    }
    Step(3);
    EXPECT_EQ(Status(), status) << reply;
  }
  EXPECT_THAT(server.Received("/apps/ab-testing*"), SizeIs(std::size(cases)));
  EXPECT_EQ(Stored(AppStorageKey::UnknownExperiment), "");
}

}  // namespace

}  // namespace Korrelo::Lumeta
