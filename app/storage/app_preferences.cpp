/*
 * Stores strings, floats and ints in the device's preferences under names that GetKey builds from
 * a section and a key. Setters and getters build the name in the same way, so a value is found
 * again only while the product name, the enumerators' names and isDebug stay as they were.
 */
#include "app/storage/app_preferences.h"

#include "engine/device/application.h"
#include "engine/device/prefs.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

// Hands the value back unchanged, so that it can be wrapped around a call's argument or result:
// setters log before the store, getters log what came back, which may be the fallback.
template <class T>
T AppPreferences::Logged(std::string_view operation, const std::string& key, T value) {
  if (s_isLogEnabled) Log::Info("AppPreferences =[{}]= Key: {} value: {}", operation, key, value);
  return value;
}

std::string AppPreferences::GetKey(AppSection section, AppStorageKey key) {
  std::string product = Application::ProductName();
  // Only spaces go: a product called "My Game" gives "Korrelo-[MyGame]-[Core]-[Data]-[]".
  std::erase(product, ' ');
  return fmt::format("Korrelo-[{}]-[{}]-[{}]-[{}]", product, NameOf(section), NameOf(key),
                     isDebug ? Application::Version() : "");
}

void AppPreferences::SetString(AppSection section, AppStorageKey key, std::string_view value) {
  const std::string name = GetKey(section, key);
  Prefs::SetString(name, Logged("SetString", name, value));
}

std::string AppPreferences::GetString(AppSection section, AppStorageKey key,
                                      std::string_view fallback) {
  const std::string name = GetKey(section, key);
  return Logged("GetString", name, Prefs::GetString(name, fallback));
}

void AppPreferences::SetFloat(AppSection section, AppStorageKey key, float value) {
  const std::string name = GetKey(section, key);
  Prefs::SetFloat(name, Logged("SetFloat", name, value));
}

float AppPreferences::GetFloat(AppSection section, AppStorageKey key, float fallback) {
  const std::string name = GetKey(section, key);
  return Logged("GetFloat", name, Prefs::GetFloat(name, fallback));
}

void AppPreferences::SetInt(AppSection section, AppStorageKey key, int value) {
  const std::string name = GetKey(section, key);
  Prefs::SetInt(name, Logged("SetInt", name, value));
}

int AppPreferences::GetInt(AppSection section, AppStorageKey key, int fallback) {
  const std::string name = GetKey(section, key);
  return Logged("GetInt", name, Prefs::GetInt(name, fallback));
}

void AppPreferences::AddString(AppSection section, AppStorageKey key, std::string_view part,
                               std::string_view fallback) {
  const std::string name = GetKey(section, key);
  // The comma follows the part, so "a," and "b" give "a,b,". Nothing separates a fallback from the
  // part: "x" and "b" give "xb,".
  Prefs::SetString(name, fmt::format("{}{},", Prefs::GetString(name, fallback), part));
}

}  // namespace Korrelo::Lumeta
