#include "app/native/my_native_bindings.h"

#include "platform/desktop/desktop_services.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using NativeBindingsTest = EngineTest;

TEST_F(NativeBindingsTest, TheLanguageIsAskedInTheWayThatTheApiLevelOffers) {
  const struct {
    int level;
    const char* locale;
    // From level 21 the full language tag is returned. Below that it is language, hyphen and
    // country: the script "Hant" drops out, and "de" without a country keeps its hyphen.
    const char* tag;
  } cases[] = {{24, "zh-Hant-TW", "zh-Hant-TW"},
               {23, "zh-Hant-TW", "zh-Hant-TW"},
               {21, "de", "de"},
               {20, "de", "de-"},
               {20, "zh-Hant-TW", "zh-TW"}};
  for (const auto& [level, locale, tag] : cases) {
    // This replaces the whole profile, so nothing carries over from the case before.
    Profile() = {.locale = locale, .apiLevel = level};
    EXPECT_EQ(MyNativeBindings::GetPrefferedLanguage(), tag) << level;
  }
  // This relies on the last case having left a locale in Taiwan.
  EXPECT_EQ(MyNativeBindings::GetLocationCode(), "TW");
}

TEST_F(NativeBindingsTest, OnlyAMissingPackageIsAnsweredWithFalse) {
  // A package that is installed but cannot be launched still counts as one that can be opened.
  Profile().installed["com.example.service"] = {.isLaunchable = false};
  EXPECT_TRUE(MyNativeBindings::CanOpenApplication("com.example.service"));
  EXPECT_FALSE(MyNativeBindings::CanOpenApplication("com.example.other"));

  // With the player class gone the question itself fails, and that must not pass for a missing
  // package.
  Services().GetBridge().Remove(Bridge::kPlayerClass);
  EXPECT_THROW(MyNativeBindings::CanOpenApplication("com.example.service"), BridgeError);
}

TEST_F(NativeBindingsTest, NotificationSettingsFallBackOnTheDetailsPageBeforeAndroid8) {
  // Android 8 is level 26, so the two levels lie on either side of the boundary.
  for (const int level : {MyNativeBindings::GetVersionCode("O"), 25}) {
    Profile().apiLevel = level;
    MyNativeBindings::OpenNotificationIntent();
  }
  const OutboxEntry notifications{"settings",
                                  {{"action", "android.settings.APP_NOTIFICATION_SETTINGS"},
                                   {"android.provider.extra.APP_PACKAGE", "com.korrelo.lumeta"}}};
  const OutboxEntry details{"settings",
                            {{"action", "android.settings.APPLICATION_DETAILS_SETTINGS"},
                             {"data", "package:com.korrelo.lumeta"},
                             {"category", "android.intent.category.DEFAULT"},
                             {"flags", 268435456}}};
  EXPECT_THAT(Outbox(), testing::ElementsAre(notifications, details));
}

TEST_F(NativeBindingsTest, TheBuildNumberIsPackagedAsANumberOrAText) {
  EXPECT_THAT(MyNativeBindings::GetBuildNumber(), testing::MatchesRegex("[0-9]+"));
  EXPECT_EQ(MyNativeBindings::BuildCodeIn(R"({"appVersionCode": 45})"), "45");
  EXPECT_EQ(MyNativeBindings::BuildCodeIn(R"({"appVersionCode": "45"})"), "45");
  // A build number that is absent is an error, not an empty text.
  EXPECT_ANY_THROW(MyNativeBindings::BuildCodeIn("{}"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
