#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace Korrelo {

// One thing that a service of the phone was handed.
struct OutboxEntry {
  using Value = std::variant<bool, std::int64_t, std::string>;

  // "url", "event", "alert", "reminder", "review", "share", "launch", "settings" or "background".
  std::string kind;
  std::map<std::string, Value> values;

  bool operator==(const OutboxEntry&) const = default;
};

// Where the desktop's services put what a phone would act on. Safe on any thread.
class Outbox {
 public:
  void Record(OutboxEntry entry);
  // What was recorded since the last call, oldest first.
  std::vector<OutboxEntry> Take();

 private:
  std::mutex _lock;
  std::deque<OutboxEntry> _entries;
};

}  // namespace Korrelo
