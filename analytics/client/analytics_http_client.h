#pragma once

#include <string>

#include "analytics/store/analytics_event.h"
#include "engine/async/task.h"
#include "platform/device/http.h"

namespace Korrelo::Lumeta {

struct SendResult {
  // False when nothing of the batch counts as delivered.
  bool Success = false;
  EventList FailedEvents;
};

class IAnalyticsHttpClient {
 public:
  virtual ~IAnalyticsHttpClient() = default;
  // Throws only Cancelled.
  virtual Task<SendResult> SendEventsAsync(EventList events, CancelToken token) = 0;
};

// Posts a batch as one event a line.
class AnalyticsHttpClient : public IAnalyticsHttpClient {
 public:
  Task<SendResult> SendEventsAsync(EventList events, CancelToken token) final;

  static bool IsRequestSuccessful(const HttpResponse& response) { return response.Succeeded(); }
  static SendResult ProcessServerResponse(const std::string& text, const EventList& batch);

 protected:
  virtual HttpRequest BuildRequest(const EventList& events) const;
  static std::string Join(const EventList& events, char separator);
};

}  // namespace Korrelo::Lumeta
