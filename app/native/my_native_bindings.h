#pragma once

#include <string>
#include <string_view>

namespace KRToolkitUtilities::NativeBindings {

// What the app asks of Android itself. A call that fails there throws a BridgeError.
class MyNativeBindings {
 public:
  // A language tag, such as "pt-BR".
  static std::string GetPrefferedLanguage() { return _getPreferenceLanguageString(); }
  // Two letters; empty when the device names no country.
  static std::string GetLocationCode();

  static std::string GetBuildNumber() { return GetBuildCode(); }
  // Throws when the runtime configuration was not packaged, or has no version code.
  static std::string GetBuildCode();
  static std::string BuildCodeIn(std::string_view runtimeConfig);

  static int GetAndroidApiLevel();
  static int getSDKInt();
  // The API level of a release by its letter: "O" is 26.
  static int GetVersionCode(std::string_view code);

  static void OpenURL(const std::string& url);
  // True for any installed package, even one that has nothing to launch.
  static bool CanOpenApplication(const std::string& bundle);
  // The app's notification settings, or before Android 8 its details page.
  static void OpenNotificationIntent();
  static void openSettingIntent();

 private:
  static std::string _getPreferenceLanguageString();
};

}  // namespace KRToolkitUtilities::NativeBindings

namespace Korrelo::Lumeta {

using ::KRToolkitUtilities::NativeBindings::MyNativeBindings;

}  // namespace Korrelo::Lumeta
