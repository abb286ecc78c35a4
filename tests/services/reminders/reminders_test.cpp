/*
 * Checks the reminders the app leaves on the phone, by reading notifications.json after the focus
 * changes or the app starts. Losing the focus or quitting schedules two reminders, and getting it
 * back or starting again clears them. Start launches an empty scene, so a test that needs other
 * settings, a stored answer or a damaged file prepares them before it.
 */
#include <nlohmann/json.hpp>

#include "app/startup/start_up.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "platform/desktop/desktop_services.h"
#include "services/reminders/notification_controller.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using Json = nlohmann::json;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

class Reminders : public AppTest {
 protected:
  void Start(const RunOptions& options = {}) {
    LaunchInto([](Scene&) {}, options);
  }

  std::string File() const { return DataFolder() + "/notifications.json"; }
  // A missing file counts as an empty object. The parsed value is not const, so a part that is
  // absent gives null.
  Json OnThePhone(const char* part) const {
    return Json::parse(Disk().Read(File()).value_or("{}"))[part];
  }
  // The result shrinks as the clock moves on, so tests ask for it straight after the focus is
  // lost.
  static std::int64_t DelayOf(const Json& reminder) {
    return reminder["fire_time"].get<std::int64_t>() - WallClock::UnixSeconds();
  }
};

TEST_F(Reminders, LeavingLeavesExactlyTwoAndReturningNone) {
  Start();
  SetFocus(false);
  SetFocus(true);
  EXPECT_EQ(OnThePhone("pending"), Json::array());

  Advance(3s);
  SetFocus(false);
  const Json pending = OnThePhone("pending");
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(DelayOf(pending[0]), 3 * kDay);
  EXPECT_EQ(pending[0]["repeat_seconds"], 0);
  EXPECT_EQ(pending[0]["text"], "The adventures of Korrelo and his friends are waiting for you.");
  // The first comes after 3 days and the second one interval later, 3 + 4 = 7 days, then every 4
  // days.
  EXPECT_EQ(DelayOf(pending[1]), 7 * kDay);
  EXPECT_EQ(pending[1]["repeat_seconds"], 4 * kDay);
  EXPECT_EQ(pending[1]["text"], "Korrelo and his friends are waiting for you");
  EXPECT_EQ(pending[1]["title"], "Lumeta");
  EXPECT_EQ(OnThePhone("channels")[pending[1]["channel"]]["name"], "Default Channel");
  for (const char* icon : {"small_icon", "large_icon"}) {
    EXPECT_NE(Sprite("reminders/" + pending[1][icon].get<std::string>()).Size(), Vec2(1));
  }
}

TEST_F(Reminders, QuittingLeavesTwoUntilTheNextStart) {
  EarlierRun([this] {
    Start();
    SetFocus(false);
  });
  EXPECT_EQ(OnThePhone("pending").size(), 2u);
  Start();
  EXPECT_EQ(OnThePhone("pending"), Json::array());
  EXPECT_EQ(OnThePhone("permission"), "allowed");

  // No focus is lost in this run: quitting alone leaves the two.
  Quit();
  EXPECT_EQ(Outbox("reminder").size(), 2u);
}

TEST_F(Reminders, TakeTheStartUpsSettings) {
  // The settings are changed when a scene with a StartUp has loaded, because the object does not
  // exist before the launch.
  Scenes::loaded.Subscribe(Scenes::Kept(), [](Scene&) {
    if (auto* startUp = FindFirst<StartUp>()) {
      startUp->firstNotificationInterval = "0.20.0.0";
      startUp->repeatNotificationInterval = "0.10.0.0";
      startUp->appTitleTermKey = "";
      startUp->_registerForNotificationsOnStart = false;
    }
  });
  Start();
  SetFocus(false);

  const Json pending = OnThePhone("pending");
  // The intervals are days, hours, minutes and seconds, so the second reminder is due after 20 +
  // 10 = 30 hours.
  EXPECT_EQ(DelayOf(pending.at(0)), 20 * kHour);
  EXPECT_EQ(DelayOf(pending.at(1)), 30 * kHour);
  EXPECT_EQ(pending[1]["repeat_seconds"], 10 * kHour);
  EXPECT_EQ(pending[1]["title"], "");
  EXPECT_EQ(OnThePhone("channels"), Json::object());
  EXPECT_FALSE(Prefs::Has("REQUESTED"));
}

TEST_F(Reminders, SpeakTheLanguageOrElseEnglish) {
  Start();
  // The last two languages have no text of their own here and get the English one.
  const std::pair<const char*, const char*> cases[] = {{"German", "Komm und spiel"},
                                                       {"Portuguese-Brazil", "Venha brincar"},
                                                       {"Chinese-Simplified", "快来"},
                                                       {"Ukrainian", "The adventures"},
                                                       {"Slovenian", "The adventures"}};
  for (const auto& [language, beginning] : cases) {
    Localization::SetLanguage(language);
    SetFocus(false);
    EXPECT_THAT(OnThePhone("pending")[0]["text"].get<std::string>(),
                testing::StartsWith(beginning));
    // Returning clears the old pair, so the next round reads one written in the new language.
    SetFocus(true);
  }
}

TEST_F(Reminders, ThePermissionCountsAsAskedOnceItIsAnswered) {
  // The broken file must not stop the start, and the channel is registered before the question is
  // answered.
  Disk().Write(File(), R"({"pending": 5, "permission")");
  Profile().allowsNotifications.reset();
  Start();
  Advance(1s);
  EXPECT_FALSE(Prefs::Has("REQUESTED"));
  EXPECT_TRUE(OnThePhone("channels").contains("channel_id"));

  // A refusal is an answer too, so it also sets REQUESTED.
  Profile().allowsNotifications = false;
  Step();
  EXPECT_EQ(Prefs::GetInt("REQUESTED"), 1);
  EXPECT_EQ(OnThePhone("permission"), "denied");
}

TEST_F(Reminders, ThePermissionIsNotAskedAgain) {
  Prefs::SetInt("REQUESTED", 1);
  Start();
  EXPECT_EQ(OnThePhone("permission"), "not_requested");
  // The channel is still made, since only the question is skipped.
  EXPECT_TRUE(OnThePhone("channels").contains("channel_id"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
