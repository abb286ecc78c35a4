/*
 * Parses JSON without parse exceptions, after a size check and a scan of the nesting, and writes
 * it on one line.
 */
#include "engine/json/json.h"

#include <nlohmann/json.hpp>

namespace Korrelo {
namespace {

constexpr int kMaxDepth = 64;

bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '"') {
      isInString = !isInString;
    } else if (isInString) {
      // Skips the escaped character, so that an escaped quote does not end the string and expose
      // its brackets to the count.
      if (letter == '\\') ++at;
    } else if (letter == '[' || letter == '{') {
      // Sixty-four open at once still pass; the sixty-fifth ends the scan.
      if (++depth > kMaxDepth) return true;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

nlohmann::json ParseUntrustedJson(std::string_view text, std::size_t maxBytes) {
  if (text.size() > maxBytes || IsTooDeep(text)) return nlohmann::json::value_t::discarded;
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string CompactJson(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Korrelo
