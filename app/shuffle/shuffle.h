#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/random.h"

// The shuffles differ in their draws, so they give different orders: one cannot stand in for
// another. Each works in place on any list that can be indexed.

namespace ToolkitUtils::CustomListExtension {

struct ListExtension {
  // The games' shuffle. Every draw covers the whole list, so some orders come more often than
  // others.
  static void Shuffle(auto& list) {
    const int count = static_cast<int>(std::size(list));
    for (int n = count - 1; n > 0; --n) std::swap(list[Korrelo::Random::Range(0, count)], list[n]);
  }

  template <class List>
  static List Copy(const List& list) {
    return list;
  }
};

}  // namespace ToolkitUtils::CustomListExtension

namespace KorreloUtils::KRToolkitUtilities::AppUtils::GeneralUtils {

struct Collections {
  // Even, from the back, with a generator of its own.
  static void Shuffle(auto& list) {
    std::size_t n = std::size(list);
    for (const std::size_t k : Draws(n)) std::swap(list[k], list[--n]);
  }

 private:
  // One below `count`, then one below `count` - 1, down to one below 2.
  static std::vector<std::size_t> Draws(std::size_t count);
};

}  // namespace KorreloUtils::KRToolkitUtilities::AppUtils::GeneralUtils

namespace Korrelo::Lumeta {

using KorreloUtils::KRToolkitUtilities::AppUtils::GeneralUtils::Collections;
using ToolkitUtils::CustomListExtension::ListExtension;

struct ListShuffler {
  static void CustomShuffle(auto& list) { Collections::Shuffle(list); }
};

}  // namespace Korrelo::Lumeta
