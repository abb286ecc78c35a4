/*
 * Logs an event and its parameters as one message, a line for each parameter.
 */
#include "analytics/game_events/firebase_extensions.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void FirebaseExtensions::DebugLogEvent(std::string_view eventName, const Parameters& eventParams) {
  std::string line = fmt::format("[FIREBASE] Event: {}", eventName);
  for (const auto& [name, value] : eventParams) {
    std::visit(
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): it loses a binding a lambda captures
        [&](const auto& held) { line += fmt::format("\nParameter: {}, Value: {}", name, held); },
        value);
  }
  // The text goes in as an argument, so braces in a value are not read as placeholders.
  Log::Info("{}", line);
}

}  // namespace Korrelo::Lumeta
