#include "platform/desktop/outbox.h"

#include <iterator>

namespace Korrelo {
namespace {

// Nobody empties the outbox of a game that runs in a window.
constexpr std::size_t kCapacity = 1000;

}  // namespace

void Outbox::Record(OutboxEntry entry) {
  const std::scoped_lock hold(_lock);
  if (_entries.size() == kCapacity) _entries.pop_front();
  _entries.push_back(std::move(entry));
}

std::vector<OutboxEntry> Outbox::Take() {
  const std::scoped_lock hold(_lock);
  std::vector<OutboxEntry> taken(std::move_iterator(_entries.begin()),
                                 std::move_iterator(_entries.end()));
  _entries.clear();
  return taken;
}

}  // namespace Korrelo
