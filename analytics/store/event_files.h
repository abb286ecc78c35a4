#pragma once

#include <memory>
#include <string>

#include "analytics/store/analytics_event.h"
#include "engine/async/waits.h"

namespace Korrelo::Lumeta {

struct StoredEvent {
  AnalyticsEvent event;
  std::string path;
};

// A folder with one file for each event. The work is done on worker threads: that on different
// files side by side, that on one file in the order asked. What was asked is done even if nobody
// waits for it.
class EventFiles {
 public:
  explicit EventFiles(std::string folder);

  std::string PathFor(const std::string& internalId) const;

  // In the order of their names. Files that hold no event are left alone.
  Task<std::vector<StoredEvent>> ReadAll() const;
  // False when it could not be written.
  Task<bool> Write(StoredEvent stored);
  void Delete(const std::string& path);

 private:
  class Queues;

  std::string _folder;
  std::shared_ptr<Queues> _queues;
};

}  // namespace Korrelo::Lumeta
