/*
 * Keeps undelivered analytics events in a table under a lock and tries to back each one with a
 * file. The constructor starts a background load that first moves the old preference queue into
 * files, then reads the folder and merges what it finds into the table. Events added meanwhile go
 * through Insert, which notes their paths so that the merge can skip them. File deletions are only
 * queued while the lock is held, never waited for.
 */
#include "analytics/store/analytics_storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "analytics/identifiers/mmp_log.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"
#include "engine/json/json.h"
#include "platform/base/guid.h"

namespace Korrelo::Lumeta {
namespace {

// Nothing when the text cannot be read as a whole.
std::optional<EventList> ParseOldQueue(const std::string& text) {
  // Empty text becomes null, over which the loop runs zero times, so the migration can still
  // finish and set its flag.
  const nlohmann::json queue = text.empty() ? nlohmann::json() : ParseUntrustedJson(text);
  if (!queue.is_array() && !queue.is_null()) return std::nullopt;

  EventList events;
  for (const nlohmann::json& entry : queue) {
    if (entry.is_null()) continue;
    std::optional<AnalyticsEvent> event = FromStoredJson(entry);
    // One bad entry rejects the whole queue, and the caller then leaves the old text as it is.
    if (!event) return std::nullopt;
    events.push_back(std::move(*event));
  }
  return events;
}

std::string ToOldQueue(const EventList& events) {
  nlohmann::ordered_json queue = nlohmann::ordered_json::array();
  for (const AnalyticsEvent& event : events) queue.push_back(ToStoredJson(event));
  return CompactJson(queue);
}

const std::string& IdOf(const StoredEvent& stored) { return stored.event.internal_id; }

std::int64_t TimeOf(const StoredEvent& stored) { return stored.event.timestamp; }

}  // namespace

// _files is built from _storagePath, so the path must stay declared before it.
AnalyticsStorage::AnalyticsStorage(IEventEnricher& eventEnricher)
    : _eventEnricher(eventEnricher),
      _storagePath(Disk().PersistentFolder() + "/mmp_events"),
      _files(_storagePath) {
  Run(Load());
}

Task<> AnalyticsStorage::AddEvent(AnalyticsEvent event, CancelToken token) {
  if (event.internal_id.empty()) event.internal_id = NewGuid();
  // The path is taken from the id before the event is moved away.
  StoredEvent stored{.path = _files.PathFor(event.internal_id)};
  stored.event = co_await _eventEnricher.EnrichEventAsync(std::move(event), token);
  // Without its file the event can still be sent in this run.
  if (Insert(stored)) co_await _files.Write(stored);
}

bool AnalyticsStorage::Insert(const StoredEvent& stored) {
  const std::scoped_lock hold(_lock);
  // Noted before the file is written, so a load that comes across the file also finds its path
  // here.
  if (_writtenWhileLoading) _writtenWhileLoading->insert(stored.path);

  const auto same = std::ranges::find(_cachedEvents, IdOf(stored), IdOf);
  if (same == _cachedEvents.end()) {
    _cachedEvents.push_back(stored);
  } else {
    // The id of a loaded event comes from its file name: x.json and event_x.json both give x,
    // under different paths.
    if (same->path != stored.path) _files.Delete(same->path);
    *same = stored;
  }
  if (_cachedEvents.size() <= s_maxEventsStored) return true;

  // With 100 events held, the 101st pushes out the one with the lowest timestamp, or the first in
  // the table on a tie.
  const auto oldest = std::ranges::min_element(_cachedEvents, {}, TimeOf);
  // Compared before the erase, which invalidates the iterator.
  const bool isKept = IdOf(*oldest) != IdOf(stored);
  _files.Delete(oldest->path);
  _cachedEvents.erase(oldest);
  return isKept;
}

EventList AnalyticsStorage::GetEvents() const {
  const std::scoped_lock hold(_lock);
  EventList events;
  for (const StoredEvent& stored : _cachedEvents) events.push_back(stored.event);
  return events;
}

void AnalyticsStorage::RemoveEventsByIds(const std::set<std::string>& ids) {
  const std::scoped_lock hold(_lock);
  std::erase_if(_cachedEvents, [&](const StoredEvent& stored) {
    if (!ids.contains(IdOf(stored))) return false;
    _files.Delete(stored.path);
    return true;
  });
}

int AnalyticsStorage::GetEventCount() const {
  const std::scoped_lock hold(_lock);
  return static_cast<int>(_cachedEvents.size());
}

Task<> AnalyticsStorage::Load() {
  // Comes first because migrated events reach the table only through the files that ReadAll finds.
  if (!Prefs::Has(s_migrationFlagKey)) co_await MigrateOldQueue();
  AdmitLoaded(co_await _files.ReadAll());
}

Task<> AnalyticsStorage::MigrateOldQueue() {
  const std::optional<EventList> events = ParseOldQueue(Prefs::GetString(s_oldStorageKey));
  // The flag stays unset here, so the next run tries again.
  if (!events) {
    MMPLog::Log("The old event queue cannot be read", Log::Level::Warning);
    co_return;
  }

  EventList unwritten;
  std::vector<Task<>> writes;
  for (const AnalyticsEvent& event : *events) writes.push_back(WriteOldEvent(event, &unwritten));
  // The tasks hold a pointer to the local list, so all of them must end before it goes.
  co_await WhenAll(std::move(writes));

  if (unwritten.empty()) {
    Prefs::Delete(s_oldStorageKey);
    Prefs::SetInt(s_migrationFlagKey, 1);
  } else {
    // If 2 of 5 events fail, only those 2 stay queued for the next run, and the 3 written ones are
    // not migrated twice.
    Prefs::SetString(s_oldStorageKey, ToOldQueue(unwritten));
  }
  Prefs::Save();
}

Task<> AnalyticsStorage::WriteOldEvent(AnalyticsEvent event, EventList* unwritten) {
  event.internal_id = NewGuid();
  if (!co_await _files.Write({event, _files.PathFor(event.internal_id)})) {
    unwritten->push_back(event);
  }
}

// Runs once, at the end of the load: it needs the set of noted paths and then discards it, after
// which Insert notes no more.
void AnalyticsStorage::AdmitLoaded(std::vector<StoredEvent> loaded) {
  // The limit is 604800 s: at 1700000000, an event stamped 1699395200 is just kept.
  const std::int64_t oldestKept = WallClock::UnixSeconds() - s_maxEventAgeSeconds;
  const std::scoped_lock hold(_lock);
  std::set<std::string> ids;
  for (const StoredEvent& stored : _cachedEvents) ids.insert(IdOf(stored));

  std::vector<StoredEvent> kept;
  for (StoredEvent& stored : loaded) {
    // It is in the table already, or has been delivered since its file was read.
    if (_writtenWhileLoading->contains(stored.path)) continue;
    if (TimeOf(stored) < oldestKept) {
      _files.Delete(stored.path);
      continue;
    }
    // Events are removed by id, so no two may share one. The path stays that of the file read, and
    // later deletions use it.
    if (!ids.insert(IdOf(stored)).second) stored.event.internal_id = NewGuid();
    kept.push_back(std::move(stored));
  }
  _cachedEvents.insert(_cachedEvents.begin(), kept.begin(), kept.end());
  _writtenWhileLoading.reset();
}

}  // namespace Korrelo::Lumeta
