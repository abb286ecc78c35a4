/*
 * Checks the analytics events of the update popup and the record kept in Prefs from an accepted
 * update to the next run. Recorder overrides LogEvent and turns each event into one line, so a
 * test compares names, parameters and order at once. ValidateUpdate reads the record, reports it
 * if the build has grown, and deletes it in either case.
 */
#include "services/update/update_app_analytics.h"

#include "engine/device/application.h"
#include "engine/device/prefs.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder : public UpdateAppAnalytics {
 public:
  std::vector<std::string> events;

 protected:
  void LogEvent(const std::string& eventName, const Params& eventParams) override {
    std::string& line = events.emplace_back(eventName);
    for (const auto& [name, value] : eventParams) line += ", " + name + "=" + value;
  }
};

class UpdateAnalytics : public EngineTest {
 protected:
  static constexpr const char* kKey = UpdateAppAnalytics::_dataKey;
  Recorder analytics;
};

TEST_F(UpdateAnalytics, FollowsTheFocusUntilTheUpdateIsAccepted) {
  analytics.SetUpdateType(UpdateType::Force);
  analytics.UpdatePopupBeginEvent();
  // Losing the focus counts as declining and getting it back as a new beginning; once the update
  // is accepted, the focus no longer logs anything.
  for (const bool hasFocus : {false, true, false}) SetFocus(hasFocus);
  analytics.UpdatePopupAcceptForceEvent();
  SetFocus(true);

  EXPECT_THAT(analytics.events,
              ElementsAre("update_popup_begin, type=force", "update_popup_user_decline, type=force",
                          "update_popup_begin, type=force", "update_popup_user_decline, type=force",
                          "update_popup_accept_force, type=force"));
  EXPECT_EQ(Prefs::GetString(kKey), R"({"UpdateAccept":true,"AppVersion":")" +
                                        Application::Version() +
                                        R"( | 1","VersionCode":1,"UpdateType":"force"})");
}

TEST_F(UpdateAnalytics, ReportsAnAcceptedUpdateOnlyWhenTheBuildHasGrown) {
  // The running build is 1: a record from build 1 logs nothing, one from build 0 logs the event,
  // and both are deleted.
  for (const int build : {1, 0}) {
    UpdateAppAnalytics::SetPreviousVersionData({true, "0.9 | 0", build, "Soft"});
    analytics.ValidateUpdate();
    EXPECT_FALSE(Prefs::Has(kKey));
  }
  EXPECT_THAT(analytics.events,
              ElementsAre("update_popup_app_updated, new_version=" + Application::Version() +
                          " | 1, old_version=0.9 | 0, type=soft"));
}

TEST_F(UpdateAnalytics, DeletesARecordThatCannotBeRead) {
  // The last record is well formed and from an older build, so its unknown type alone makes it
  // unreadable.
  for (const char* record : {"{", "[]", R"({"UpdateAccept":"yes"})",
                             R"({"UpdateAccept":true,"VersionCode":0,"UpdateType":"gentle"})"}) {
    Prefs::SetString(kKey, record);
    analytics.ValidateUpdate();
    EXPECT_FALSE(Prefs::Has(kKey)) << record;
  }
  EXPECT_THAT(analytics.events, IsEmpty());
}

}  // namespace
}  // namespace Korrelo::Lumeta
