/*
 * Reads and writes typed values in the device's preference store, and caches nothing itself. The
 * getters go through Get, which turns both a missing key and a value of another type into an empty
 * optional, where each puts its fallback. Tables are stored as strings of JSON, so Has and Delete
 * work on them as on any other key.
 */
#include "engine/device/prefs.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"

namespace Korrelo::Prefs {
namespace {

Preferences& Store() { return *TheDevice().preferences; }

template <class T>
std::optional<T> Get(std::string_view key) {
  const std::optional<Preferences::Value> value = Store().Get(key);
  // The type is checked first because std::get throws on a mismatch.
  if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
  return std::get<T>(*value);
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get<int>(key).value_or(fallback); }

float GetFloat(std::string_view key, float fallback) {
  // Another program that rewrites the file may spell 1.0 as 1.
  if (const std::optional<int> whole = Get<int>(key)) return static_cast<float>(*whole);
  return Get<float>(key).value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key).value_or(std::string(fallback));
}

std::map<std::string, std::string> GetTable(std::string_view key) {
  try {
    // A missing key parses as an empty object, without a warning. One value that is not a string
    // makes the conversion throw, and the whole table then reads as empty.
    return nlohmann::json::parse(GetString(key, "{}")).get<std::map<std::string, std::string>>();
  } catch (const std::exception& error) {
    Log::Warning("The preference {} cannot be read: {}", key, error.what());
    return {};
  }
}

void SetTable(std::string_view key, const std::map<std::string, std::string>& table) {
  if (table.empty()) return Delete(key);
  SetString(key, nlohmann::json(table).dump());
}

void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}

bool Has(std::string_view key) { return Store().Get(key).has_value(); }
void Delete(std::string_view key) { Store().Delete(key); }
void DeleteAll() { Store().DeleteAll(); }
void Save() { Store().Save(); }

}  // namespace Korrelo::Prefs
