#pragma once

#include <cstddef>
#include <cstdint>

// The shared generator. One seed gives the same draws on every machine.
namespace Korrelo::Random {

void Seed(std::uint64_t seed);

// From `min` up to, but without, `max`; `min` when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);
// From 0 up to 1.
float Value();
// A place in a list of that size; 0 for an empty one.
std::size_t Index(std::size_t size);

// Throws when the list is empty.
template <class List>
const auto& Pick(const List& list) {
  return list.at(Index(list.size()));
}

}  // namespace Korrelo::Random
