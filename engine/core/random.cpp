#include "engine/core/random.h"

#include <random>

namespace Korrelo::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so draws are
// mapped by hand.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

std::size_t Index(std::size_t size) { return size == 0 ? 0 : generator() % size; }

int Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<std::int64_t>(Index(std::int64_t{max} - min)));
}

float Value() {
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Index(kSteps)) / kSteps;
}

float Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace Korrelo::Random
