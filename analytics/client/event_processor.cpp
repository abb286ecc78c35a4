/*
 * Empties the event store into the server, one batch at a time. The timed loop, a loss of focus
 * and a quit all lead to ProcessPendingEventsAsync, where _isSendingEvents lets only one pass run.
 * Events stay stored while they are being sent, so a failed pass needs no recovery: a later one
 * picks them up again.
 */
#include "analytics/client/event_processor.h"

#include "analytics/identifiers/analytics_constants.h"
#include "analytics/identifiers/mmp_log.h"
#include "engine/net/net.h"

namespace Korrelo::Lumeta {

EventProcessor::EventProcessor(IAnalyticsHttpClient& httpClient, IAnalyticsStorage& storage,
                               Event<bool>& focusChanged, Event<>& quitting)
    : _httpClient(httpClient), _storage(storage), _focusChanged(focusChanged), _quitting(quitting) {
  // Subscribed here, so a flush works even before StartProcessing.
  _focusChanged.Subscribe(*this,
                          [this](bool hasFocus) { HandleApplicationFocusChanged(hasFocus); });
  _quitting.Subscribe(*this, [this] { Flush(); });
}

void EventProcessor::StartProcessing() {
  Run(ProcessEventsLoopAsync(_cancellationTokenSource.Token()));
}

void EventProcessor::Dispose() {
  // Makes a second call do nothing.
  if (std::exchange(_disposed, true)) return;
  StopProcessing();
  _focusChanged.Unsubscribe(*this);
  _quitting.Unsubscribe(*this);
}

void EventProcessor::Flush() {
  // The empty token is not tied to the loop, so StopProcessing does not cancel a flush.
  if (Net::IsOnline()) Run(ProcessPendingEventsAsync({}));
}

void EventProcessor::HandleApplicationFocusChanged(bool hasFocus) {
  if (!hasFocus) Flush();
}

Task<> EventProcessor::ProcessEventsLoopAsync(CancelToken token) {
  while (!token.IsCancelled()) {
    // The offline pause is the default and also applies when a pass throws.
    int pauseMs = AnalyticsConstants::s_NoInternetRetryIntervalMS;
    try {
      if (Net::IsOnline()) {
        co_await ProcessPendingEventsAsync(token);
        pauseMs = AnalyticsConstants::s_InternetCheckIntervalMS;
      }
    } catch (const std::exception& error) {
      MMPLog::Log(error.what(), Log::Level::Error);
    }
    // Divided as a float to keep fractions: 2500 ms gives 2.5 s, not 2.
    co_await Seconds(pauseMs / 1000.0f, token);
  }
}

Task<> EventProcessor::ProcessPendingEventsAsync(CancelToken token) {
  // Without the flag, an overlapping pass would post the same stored events twice. Nothing
  // suspends between this test and setting the flag.
  if (_isSendingEvents || !_storage.HasEvents()) co_return;

  const EventList batch = _storage.GetEvents();
  _isSendingEvents = true;
  try {
    RemoveDelivered(batch, co_await _httpClient.SendEventsAsync(batch, token));
  } catch (const std::exception& error) {
    MMPLog::Log(error.what(), Log::Level::Warning);
  }
  // Reached after a caught error too; otherwise no later pass could send.
  _isSendingEvents = false;
}

void EventProcessor::RemoveDelivered(const EventList& batch, const SendResult& result) {
  if (!result.Success) return;
  // Works by id, as new events may be stored during the upload. With a, b and c sent and b
  // rejected, a and c are removed.
  std::set<std::string> ids;
  for (const AnalyticsEvent& event : batch) ids.insert(event.internal_id);
  for (const AnalyticsEvent& event : result.FailedEvents) ids.erase(event.internal_id);
  _storage.RemoveEventsByIds(ids);
}

}  // namespace Korrelo::Lumeta
