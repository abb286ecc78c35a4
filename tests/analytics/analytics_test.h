#pragma once

#include <nlohmann/json.hpp>

#include <sstream>

#include "analytics/client/analytics_sender.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
#include "platform/desktop/desktop_services.h"
#include "tests/support/app_test.h"
#include "tests/support/eventually.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The app in an empty scene, talking to the maker's server over HTTP.
class AnalyticsTest : public AppTest {
 protected:
  static constexpr const char* kEvents = "/apps/stat/events";

  void Start() {
    LaunchInto([](Scene&) {}, {.server = server.Url()});
  }

  // Losing focus uploads at once. It is not regained, which would start a session.
  void Flush() {
    SetFocus(false);
    Step(2);
  }

  static AnalyticsSender& Sender() { return AnalyticsSenderHost::Instance()->AnalyticsSender(); }
  static std::string EventFolder() { return Disk().PersistentFolder() + "/mmp_events"; }
  static std::vector<std::string> EventFiles() { return Disk().List(EventFolder()); }

  // Of the latest upload.
  std::vector<json> LastBatch() const {
    const std::string body = server.Received(kEvents).at(server.Received(kEvents).size() - 1).body;
    std::vector<json> events;
    std::istringstream lines(body);
    for (std::string line; std::getline(lines, line);) events.push_back(json::parse(line));
    return events;
  }

  std::vector<std::string> LastTypes() const {
    std::vector<std::string> types;
    for (const json& event : LastBatch()) types.push_back(event["event_type"]);
    return types;
  }

  LumetaServer server;
};

}  // namespace Korrelo::Lumeta
