/*
 * Keeps handlers in a map by title, so the titles come out sorted and each has one handler.
 */
#include "engine/console/debug_console.h"

#include <map>

#include "platform/base/faults.h"

namespace Korrelo::DebugConsole {
namespace {

// The transparent comparison lets RunAction search by string_view without building a string.
std::map<std::string, std::function<void()>, std::less<>> actions;

}  // namespace

void RegisterAction(std::string title, std::function<void()> handler) {
  actions.insert_or_assign(std::move(title), std::move(handler));
}

void UnregisterAction(std::string_view title) { actions.erase(std::string(title)); }

std::vector<std::string> ActionTitles() {
  std::vector<std::string> titles;
  for (const auto& [title, handler] : actions) titles.push_back(title);
  return titles;
}

bool RunAction(std::string_view title) {
  const auto found = actions.find(title);
  if (found == actions.end()) return false;
  // A copy, since the action may unregister itself.
  Guarded("A console action", std::function(found->second));
  // Tells that the title was found, not how its action fared.
  return true;
}

}  // namespace Korrelo::DebugConsole
