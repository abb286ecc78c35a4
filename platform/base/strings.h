#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korrelo {

// From the left; what is put in is not searched again. An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Of 64 bits, the same on every device and in every version, which std::hash need not be: for names
// and marks that are stored. Not for secrets.
std::uint64_t StableDigest(std::string_view text);

}  // namespace Korrelo
