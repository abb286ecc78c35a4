/*
 * Answers questions about the device, the app's build and other packages, and opens settings
 * screens, largely by calling Android's Java classes. The API level steers some calls, because
 * certain classes and screens exist only from a given level on. The build code comes instead from
 * a JSON file packed with the app.
 */
#include "app/native/my_native_bindings.h"

#include <nlohmann/json.hpp>

#include "engine/device/phone.h"
#include "platform/base/assets.h"
#include "platform/device/locale_tag.h"

namespace KRToolkitUtilities::NativeBindings {
namespace {

using Korrelo::Android;
using Korrelo::NativeValue;

constexpr int kFirstLevelWithLanguageTags = 21;
constexpr int kFirstLevelWithLocaleList = 24;
constexpr int kFirstLevelWithNotificationSettings = 26;
constexpr int kNewTaskFlag = 0x10000000;
constexpr const char* kIntentClass = "android.content.Intent";

}  // namespace

// From level 24 the first entry of the default locale list counts, below that the single default
// locale. From 21 the tag may carry a script too, as in "zh-Hans-CN"; older devices join "pt" and
// "BR" to "pt-BR".
std::string MyNativeBindings::_getPreferenceLanguageString() {
  const int level = GetAndroidApiLevel();
  const NativeValue locale =
      level >= kFirstLevelWithLocaleList
          ? Android().Class("android/os/LocaleList").Call("getDefault").Call("get", 0)
          : Android().Class("java/util/Locale").Call("getDefault");
  if (level >= kFirstLevelWithLanguageTags) return locale.Call("toLanguageTag").AsString();
  return locale.Call("getLanguage").AsString() + "-" + locale.Call("getCountry").AsString();
}

// A tag of "pt-BR" gives "BR"; "es-419" gives an empty string, as does a tag that can't be parsed.
std::string MyNativeBindings::GetLocationCode() {
  const auto parts = Korrelo::LocaleParts::Parse(Korrelo::Phone().LocaleTag());
  // Three digits name a part of the world, not a country.
  return parts && parts->region.size() == 2 ? parts->region : "";
}

std::string MyNativeBindings::GetBuildCode() {
  const std::optional<std::string> config = Korrelo::Assets::Read("android-runtime-config.json");
  if (!config) throw std::runtime_error("The resource android-runtime-config is missing");
  return BuildCodeIn(*config);
}

// The version code may be stored as a number or as text: 1203 and "1203" both give "1203". A
// missing key, or a value of another type, throws.
std::string MyNativeBindings::BuildCodeIn(std::string_view runtimeConfig) {
  const nlohmann::json code = nlohmann::json::parse(runtimeConfig).at("appVersionCode");
  return code.is_number() ? code.dump() : code.get<std::string>();
}

int MyNativeBindings::GetAndroidApiLevel() {
  return Android().Class("android/os/Build$VERSION").Field("SDK_INT").AsInt();
}

int MyNativeBindings::getSDKInt() {
  return Android().Class("android.os.Build$VERSION").Field("SDK_INT").AsInt();
}

int MyNativeBindings::GetVersionCode(std::string_view code) {
  return Android().Class("android.os.Build$VERSION_CODES").Field(code).AsInt();
}

void MyNativeBindings::OpenURL(const std::string& url) { Korrelo::Phone().OpenUrl(url); }

// Android throws when it can't find the package. For an app that targets API level 30 or higher,
// that includes installed packages which its manifest doesn't make visible.
bool MyNativeBindings::CanOpenApplication(const std::string& bundle) {
  const NativeValue manager = Android().CurrentActivity().Call("getPackageManager");
  try {
    manager.Call("getPackageInfo", bundle, 0);
    return true;
  } catch (const Korrelo::BridgeError&) {
    return false;
  }
}

void MyNativeBindings::OpenNotificationIntent() {
  const int level = getSDKInt();
  if (level < kFirstLevelWithNotificationSettings) return openSettingIntent();

  const NativeValue activity = Android().CurrentActivity();
  const NativeValue intent =
      Android().New(kIntentClass, "android.settings.APP_NOTIFICATION_SETTINGS");
  intent.Call("putExtra", "android.provider.extra.APP_PACKAGE", activity.Call("getPackageName"));
  activity.Call("startActivity", intent);
}

void MyNativeBindings::openSettingIntent() {
  const NativeValue activity = Android().CurrentActivity();
  // Gives "package:" followed by the app's package name, which tells the settings screen whose
  // details to show. The empty value is the URI's fragment.
  const NativeValue uri =
      Android()
          .Class("android.net.Uri")
          .Call("fromParts", "package", activity.Call("getPackageName"), NativeValue());
  const NativeValue intent =
      Android().New(kIntentClass, "android.settings.APPLICATION_DETAILS_SETTINGS", uri);
  intent.Call("addCategory", "android.intent.category.DEFAULT");
  intent.Call("setFlags", kNewTaskFlag);
  activity.Call("startActivity", intent);
}

}  // namespace KRToolkitUtilities::NativeBindings
