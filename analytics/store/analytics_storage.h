#pragma once

#include <mutex>
#include <set>
#include <string>

#include "analytics/store/event_enricher.h"
#include "analytics/store/event_files.h"
#include "engine/core/owner.h"

namespace Korrelo::Lumeta {

class IAnalyticsStorage {
 public:
  virtual ~IAnalyticsStorage() = default;

  // The event is dropped if the token fires while it waits for its identifiers.
  virtual Task<> AddEvent(AnalyticsEvent event, CancelToken token) = 0;
  virtual EventList GetEvents() const = 0;
  virtual void RemoveEventsByIds(const std::set<std::string>& ids) = 0;
  virtual int GetEventCount() const = 0;
  virtual bool HasEvents() const = 0;
};

// Keeps events until they are delivered: in a table, and in files for the next run. Those of
// earlier runs are loaded in the background, and go before the ones added meanwhile.
class AnalyticsStorage final : public IAnalyticsStorage, public Owner {
 public:
  static constexpr std::size_t s_maxEventsStored = 100;
  static constexpr std::int64_t s_maxEventAgeSeconds = 7 * 24 * 60 * 60;
  // Earlier versions kept all events in one preference.
  static constexpr std::string_view s_oldStorageKey = "mmp_analytics_events";
  static constexpr std::string_view s_migrationFlagKey = "mmp_storage_migrated";

  explicit AnalyticsStorage(IEventEnricher& eventEnricher);

  Task<> AddEvent(AnalyticsEvent event, CancelToken token) override;
  EventList GetEvents() const override;
  void RemoveEventsByIds(const std::set<std::string>& ids) override;
  int GetEventCount() const override;
  bool HasEvents() const override { return GetEventCount() > 0; }

 private:
  Task<> Load();
  Task<> MigrateOldQueue();
  Task<> WriteOldEvent(AnalyticsEvent event, EventList* unwritten);
  void AdmitLoaded(std::vector<StoredEvent> loaded);
  // False when the event was itself the oldest of a full table.
  bool Insert(const StoredEvent& stored);

  IEventEnricher& _eventEnricher;
  const std::string _storagePath;
  EventFiles _files;

  mutable std::mutex _lock;
  std::vector<StoredEvent> _cachedEvents;  // In the order of insertion.
  // Until the load has ended: the files written in this run, which it may come across.
  std::optional<std::set<std::string>> _writtenWhileLoading{std::in_place};
};

}  // namespace Korrelo::Lumeta
