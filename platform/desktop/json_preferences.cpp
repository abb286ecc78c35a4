/*
 * Holds the preferences in a table in memory and writes the whole table to a JSON file from a
 * background thread. Load fills the table before the thread starts. Each real change sets a flag
 * that wakes the writer, which waits a short while for more changes and then calls Flush. Flush
 * takes the file lock before the table lock, an order that new code must keep to avoid a deadlock.
 */
#include "platform/desktop/json_preferences.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/log.h"
#include "platform/device/files.h"

namespace Korrelo {
namespace {

// Changes that come within this time are written together.
constexpr std::chrono::milliseconds kWriteDelay(700);

// Its fractions are floats, so that 0.1f is written as 0.1 and read back as the same.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Large unsigned numbers are read as unsigned, or they could turn negative. 3000000000 does not
// fit, and FromJson then rejects the file.
bool FitsInt(const Json& number) {
  return number.is_number_unsigned() ? std::in_range<int>(number.get<std::uint64_t>())
                                     : std::in_range<int>(number.get<std::int64_t>());
}

// JSON cannot spell the others.
bool IsStorable(const Preferences::Value& value) {
  const float* number = std::get_if<float>(&value);
  return !number || std::isfinite(*number);
}

}  // namespace

JsonPreferences::JsonPreferences(Files& files, std::string path)
    : _files(files), _path(std::move(path)) {
  Load();
  _writer = std::thread([this] { WriteUntilClosed(); });
}

JsonPreferences::~JsonPreferences() {
  {
    const std::scoped_lock hold(_lock);
    _isClosing = true;
  }
  _wake.notify_one();
  _writer.join();
  // The writer leaves without writing when it is told to close, so the last changes are written
  // here, after it has ended.
  Flush();
}

std::optional<Preferences::Value> JsonPreferences::Get(std::string_view key) const {
  const std::scoped_lock hold(_lock);
  const auto entry = _table.find(key);
  if (entry == _table.end()) return std::nullopt;
  return entry->second;
}

Preferences::Table JsonPreferences::All() const {
  const std::scoped_lock hold(_lock);
  return _table;
}

void JsonPreferences::Set(std::string_view key, Value value) {
  // Comes before the lock because Delete takes the same lock, which cannot be taken twice by one
  // thread.
  if (!IsStorable(value)) return Delete(key);
  const std::scoped_lock hold(_lock);
  const auto entry = _table.find(key);
  // Setting the same value again causes no write.
  if (entry != _table.end() && entry->second == value) return;
  _table.insert_or_assign(std::string(key), std::move(value));
  MarkChanged();
}

void JsonPreferences::Delete(std::string_view key) {
  const std::scoped_lock hold(_lock);
  if (_table.erase(std::string(key)) > 0) MarkChanged();
}

void JsonPreferences::DeleteAll() {
  const std::scoped_lock hold(_lock);
  if (_table.empty()) return;
  _table.clear();
  MarkChanged();
}

void JsonPreferences::Save() {
  const std::scoped_lock hold(_lock);
  if (!_isChanged) return;
  // Cuts short the writer's delay; the caller does not wait for the file.
  _isSaveAsked = true;
  _wake.notify_one();
}

void JsonPreferences::Flush() {
  const std::scoped_lock holdFile(_fileLock);
  Table table;
  {
    const std::scoped_lock hold(_lock);
    _isSaveAsked = false;
    // The flag is always cleared, and a failed write is tried again by the next Flush even if
    // nothing has changed since.
    if (!std::exchange(_isChanged, false) && !_lastWriteFailed) return;
    // Copied so that the slow write happens without the table lock, and readers and setters are
    // not held up.
    table = _table;
  }
  if (_mayOverwrite) _lastWriteFailed = !_files.TryWrite(_path, ToJson(table));
}

std::string JsonPreferences::ToJson(const Table& table) {
  Json json = Json::object();
  for (const auto& [key, value] : table) {
    std::visit([&](const auto& held) { json[key] = held; }, value);
  }
  // A whole float is written as 2.0, so it is read back as a float and not an int. Invalid UTF-8
  // is replaced instead of making dump throw.
  return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n";
}

std::optional<Preferences::Table> JsonPreferences::FromJson(std::string_view text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Table table;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      table[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      table[key] = value.get<float>();
    } else if (value.is_number_integer() && FitsInt(value)) {
      table[key] = value.get<int>();
    } else {
      // One value of another kind, such as true, null or a list, makes the whole file count as
      // damaged.
      return std::nullopt;
    }
  }
  return table;
}

void JsonPreferences::Load() {
  if (!_files.Exists(_path)) return;
  std::optional<Table> table;
  try {
    table = FromJson(_files.Read(_path).value_or(""));
  } catch (const FileError&) {
    // What cannot be read must not be overwritten either.
  }
  if (table) {
    _table = std::move(*table);
  } else {
    SetAside();
  }
}

void JsonPreferences::SetAside() {
  std::string aside = _path + ".damaged";
  // Move would replace an earlier damaged copy, so a free name is sought: ".damaged", then
  // ".damaged-2", ".damaged-3" and so on.
  for (int number = 2; _files.Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", _path, number);
  }
  // If the move fails, the file stays as it is and changes live only in memory for this run.
  _mayOverwrite = _files.Move(_path, aside);
  Log::Warning("The preferences are damaged and were left in {}; starting with the defaults",
               _mayOverwrite ? aside : _path);
}

void JsonPreferences::MarkChanged() {
  // The caller must hold the table lock. Only the first change since the last write wakes the
  // writer.
  if (!std::exchange(_isChanged, true)) _wake.notify_one();
}

void JsonPreferences::WriteUntilClosed() {
  for (;;) {
    {
      std::unique_lock hold(_lock);
      _wake.wait(hold, [this] { return _isChanged || _isClosing; });
      // The delay runs from when the writer wakes and is not extended: changes at 0 and 500 ms are
      // both written at about 700.
      _wake.wait_for(hold, kWriteDelay, [this] { return _isSaveAsked || _isClosing; });
      if (_isClosing) return;
    }
    // Called with the table lock released, since Flush takes it itself.
    Flush();
  }
}

}  // namespace Korrelo
