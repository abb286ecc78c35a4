#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Korrelo {

// Reads a text from a server or from the disk. One that is not JSON, is over `maxBytes`, or is
// nested so deeply that copying it could overflow the stack, gives a value that `is_discarded()`.
nlohmann::json ParseUntrustedJson(std::string_view text, std::size_t maxBytes = 1 << 20);

// On one line, without spaces. Bytes that are not UTF-8 are replaced.
std::string CompactJson(const nlohmann::ordered_json& value);

}  // namespace Korrelo
