#pragma once

#include <map>
#include <string>
#include <string_view>

// The device's preferences, by type. A key that holds nothing, or another type, reads as the
// fallback. Safe on any thread.
namespace Korrelo::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// Names and their values, kept as one JSON object. One that cannot be read is logged and reads as
// empty; an empty one is not kept.
std::map<std::string, std::string> GetTable(std::string_view key);
void SetTable(std::string_view key, const std::map<std::string, std::string>& table);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
// Changes reach the disk within a second anyway; this hurries them, and does not wait.
void Save();

}  // namespace Korrelo::Prefs
