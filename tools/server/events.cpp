#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/json/json.h"
#include "tools/server/endpoints.h"

namespace Korrelo {
namespace {

using Json = nlohmann::json;

// Accepts every event that has a type, and lists the others by their place in the batch.
ServerReply Judge(const Json& events) {
  Json errors = Json::array();
  for (std::size_t index = 0; index < events.size(); ++index) {
    const Json& event = events[index];
    if (event.contains("event_type") && event["event_type"].is_string()) continue;
    errors.push_back({{"index", index}, {"error", "not an event"}});
  }
  const Json data = {{"total", events.size()},
                     {"succeeded", events.size() - errors.size()},
                     {"failed", errors.size()},
                     {"errors", errors}};
  return {Json{{"data", data}, {"error", nullptr}}.dump()};
}

ServerReply OneEventALine(const ServerRequest& request) {
  Json events = Json::array();
  std::istringstream lines(request.body);
  for (std::string line; std::getline(lines, line);) {
    events.push_back(ParseUntrustedJson(line));
  }
  return Judge(events);
}

ServerReply ArrayOfEvents(const ServerRequest& request) {
  const Json events = ParseUntrustedJson(request.body);
  if (events.is_array()) return Judge(events);
  return {R"({"data":null,"error":{"code":400,"message":"not an array"}})", 400};
}

}  // namespace

void Endpoints::AddEvents(LoopbackServer& server) {
  server.Post("/apps/stat/events", OneEventALine);
  server.Post("/apps/stat/events/batch", ArrayOfEvents);
}

}  // namespace Korrelo
