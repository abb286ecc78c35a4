#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Korrelo::Lumeta {

// The toolkit's way of handing other events to the analytics SDK.
class FirebaseExtensions {
 public:
  using Parameters = std::vector<std::pair<std::string, std::variant<std::int64_t, std::string>>>;

  // This app hands the SDK nothing but the end of a game, so these two do nothing.
  static void SendEventWithLog(std::string_view /*eventName*/) {}
  static void SendEventWithLog(std::string_view /*eventName*/, const Parameters& /*eventData*/) {}

  static void DebugLogEvent(std::string_view eventName, const Parameters& eventParams);
};

}  // namespace Korrelo::Lumeta
