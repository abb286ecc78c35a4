#pragma once

#include "analytics/client/analytics_http_client.h"
#include "analytics/store/analytics_storage.h"
#include "engine/core/event.h"

namespace Korrelo::Lumeta {

class IEventProcessor {
 public:
  virtual ~IEventProcessor() = default;

  virtual void StartProcessing() = 0;
  virtual void StopProcessing() = 0;
  virtual void Dispose() = 0;
};

// Uploads all stored events in one batch: every 30 s while the device is online, and at once when
// the app loses focus or quits. An event leaves the store only when the server has accepted it.
class EventProcessor final : public IEventProcessor, public Owner {
 public:
  // The events are those of a lifecycle observer.
  EventProcessor(IAnalyticsHttpClient& httpClient, IAnalyticsStorage& storage,
                 Event<bool>& focusChanged, Event<>& quitting);

  void StartProcessing() override;
  void StopProcessing() override { _cancellationTokenSource.Cancel(); }
  void Dispose() override;

  void Flush();
  void HandleApplicationFocusChanged(bool hasFocus);

 private:
  Task<> ProcessEventsLoopAsync(CancelToken token);
  // One pass. It does nothing while another is under way.
  Task<> ProcessPendingEventsAsync(CancelToken token);
  void RemoveDelivered(const EventList& batch, const SendResult& result);

  IAnalyticsHttpClient& _httpClient;
  IAnalyticsStorage& _storage;
  Event<bool>& _focusChanged;
  Event<>& _quitting;
  CancelSource _cancellationTokenSource;
  bool _disposed = false;
  bool _isSendingEvents = false;
};

}  // namespace Korrelo::Lumeta
