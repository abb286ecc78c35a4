#pragma once

#include <string>
#include <string_view>

#include "app/storage/storage_keys.h"

namespace Korrelo::Lumeta {

// Preferences under keys such as "Korrelo-[Lumeta]-[Core]-[MusicVolume]-[]", with a log line for
// every read and write.
class AppPreferences {
 public:
  // Puts the app's version between the last brackets, so that each version starts afresh.
  static inline bool isDebug = false;

  static std::string GetKey(AppSection section, AppStorageKey key);

  static void SetString(AppSection section, AppStorageKey key, std::string_view value);
  static std::string GetString(AppSection section, AppStorageKey key,
                               std::string_view fallback = {});
  static void SetFloat(AppSection section, AppStorageKey key, float value);
  static float GetFloat(AppSection section, AppStorageKey key, float fallback = 0);
  static void SetInt(AppSection section, AppStorageKey key, int value);
  static int GetInt(AppSection section, AppStorageKey key, int fallback = 0);
  // Appends the part and a comma to the stored text, or to the fallback.
  static void AddString(AppSection section, AppStorageKey key, std::string_view part,
                        std::string_view fallback = {});

  static void EnableLogs() { s_isLogEnabled = true; }
  static void DisableLogs() { s_isLogEnabled = false; }

 private:
  template <class T>
  static T Logged(std::string_view operation, const std::string& key, T value);

  static inline bool s_isLogEnabled = true;
};

}  // namespace Korrelo::Lumeta
