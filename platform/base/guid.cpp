/*
 * Builds GUID text from whatever generator it is given: the system's random device for a fresh
 * one, or a seeded engine for a repeatable one.
 */
#include "platform/base/guid.h"

#include <fmt/core.h>

#include <random>

namespace Korrelo {
namespace {

// In the form of a random GUID: version 4, variant 1.
template <class Generator>
std::string DrawGuid(Generator generator) {
  // Keeps the low bits of one draw; random_device yields 32, so count must not exceed that.
  const auto bits = [&generator](int count) { return generator() & ((1ULL << count) - 1); };
  std::string text = fmt::format("{:08x}", bits(32));
  // Separate statements fix the order of the draws, on which the seeded result depends.
  text += fmt::format("-{:04x}", bits(16));
  text += fmt::format("-4{:03x}", bits(12));
  // Setting the top bit above 14 random ones gives 8000 to bfff.
  text += fmt::format("-{:04x}", 0x8000 | bits(14));
  text += fmt::format("-{:04x}", bits(16));
  return text + fmt::format("{:08x}", bits(32));
}

}  // namespace

std::string NewGuid() { return DrawGuid(std::random_device()); }

std::string GuidFromSeed(std::uint64_t seed) { return DrawGuid(std::mt19937_64(seed)); }

}  // namespace Korrelo
