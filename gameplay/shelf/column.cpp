/*
 * Works out how many items fit in a column, and the gaps that go with them.
 */
#include "gameplay/shelf/column.h"

#include <algorithm>
#include <numeric>

namespace Korrelo::Lumeta {

Column FitColumn(std::span<const float> itemHeights, int maxCount, float shelfHeight,
                 float minSpacing, ItemPlacement placement) {
  const auto heightOfFirst = [&](int count) {
    return std::accumulate(itemHeights.begin(), itemHeights.begin() + count, 0.0f);
  };
  // Drops items from the end until the rest fit. Three items of 2 on a shelf of 7 with spacing 0.5
  // need 8, so two stay, needing 5.5.
  int count = std::clamp(maxCount, 0, static_cast<int>(itemHeights.size()));
  while (count > 0 && shelfHeight < heightOfFirst(count) + minSpacing * (count + 1)) --count;

  const float free = shelfHeight - heightOfFirst(count);
  if (placement == ItemPlacement::UsingFixedSpacing) {
    // In that example 3 is free: the padding is (3 - 0.5) / 2 = 1.25 here, and 3 / 3 = 1 with
    // equal gaps below.
    return {count, minSpacing, (free - minSpacing * (count - 1)) / 2};
  }
  const float gap = free / (count + 1);
  return {count, gap, gap};
}

}  // namespace Korrelo::Lumeta
