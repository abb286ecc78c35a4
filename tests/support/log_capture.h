#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace Korrelo {

// Collects the log's lines of a level and above while it lives. One at a time.
class LogCapture {
 public:
  explicit LogCapture(Log::Level lowest = Log::Level::Info) {
    Log::SetListener([this, lowest](Log::Level level, std::string_view line) {
      const std::scoped_lock hold(_lock);
      if (level >= lowest) _lines.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetListener({}); }

  // Those since the last call.
  std::vector<std::string> Take() {
    const std::scoped_lock hold(_lock);
    return std::exchange(_lines, {});
  }

 private:
  std::mutex _lock;
  std::vector<std::string> _lines;
};

}  // namespace Korrelo
