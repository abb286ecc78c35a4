#pragma once

#include <cstdint>
#include <string>

namespace Korrelo {

// 36 characters: lower-case hexadecimal digits and four hyphens. It differs also between runs that
// share a seed, so it can name a file that a later run must not overwrite.
std::string NewGuid();

// The same one for the same seed.
std::string GuidFromSeed(std::uint64_t seed);

}  // namespace Korrelo
