/*
 * Posts a batch of events and works out from the reply which of them were not accepted. A failed
 * request or an unreadable reply gives back the whole batch as failed, while a readable reply
 * names rejected events by their position.
 */
#include "analytics/client/analytics_http_client.h"

#include "analytics/client/server_response.h"
#include "analytics/identifiers/analytics_constants.h"
#include "analytics/identifiers/mmp_log.h"
#include "engine/device/wall_clock.h"
#include "engine/net/net.h"

namespace Korrelo::Lumeta {

Task<SendResult> AnalyticsHttpClient::SendEventsAsync(EventList events, CancelToken token) {
  // An empty batch sends nothing and returns Success as false.
  if (events.empty()) co_return SendResult();

  HttpRequest request = BuildRequest(events);
  request.headers.emplace_back("x-date", std::to_string(WallClock::UnixMilliseconds()));
  const HttpResponse response = co_await Net::Send(std::move(request), token);
  if (IsRequestSuccessful(response)) co_return ProcessServerResponse(response.body, events);

  MMPLog::Log(response.error, Log::Level::Warning);
  co_return SendResult{.FailedEvents = std::move(events)};
}

SendResult AnalyticsHttpClient::ProcessServerResponse(const std::string& text,
                                                      const EventList& batch) {
  const std::optional<ServerResponse> response = ServerResponse::Parse(text);
  if (!response || !response->data) return {.FailedEvents = batch};

  const ResponseData& data = *response->data;
  // One accepted event is enough, and so is a reply without failures: 2 succeeded and 1 failed
  // gives true, 0 and 0 gives true, 0 and 3 gives false.
  SendResult result{.Success = data.succeeded > 0 || data.failed == 0};
  for (const ResponseError& rejected : data.errors) {
    // The index comes from the server, so it is checked before it is used: a batch of three
    // accepts only 0 to 2.
    if (rejected.index < 0 || rejected.index >= std::ssize(batch)) continue;
    result.FailedEvents.push_back(batch[rejected.index]);
  }
  return result;
}

HttpRequest AnalyticsHttpClient::BuildRequest(const EventList& events) const {
  return HttpRequest::PostJson(AnalyticsConstants::EndpointUrl(), Join(events, '\n'));
}

std::string AnalyticsHttpClient::Join(const EventList& events, char separator) {
  std::string text;
  for (const AnalyticsEvent& event : events) {
    // Written before each event but the first, so no separator trails the text.
    if (!text.empty()) text += separator;
    text += ToWireText(event);
  }
  return text;
}

}  // namespace Korrelo::Lumeta
