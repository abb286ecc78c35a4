#pragma once

#include <span>

// What all vertical shelves have in common. Lengths are in units.
namespace Korrelo::Lumeta {

enum class ShelfType { ItemsScaleIn, ItemsRollIn };
enum class ShelfPlacement { AlignToRight, AlignToCenter };
// Equal gaps above, between and below the items, or the least gap between them in a centred column.
enum class ItemPlacement { UsingMinSpacing, UsingFixedSpacing };

struct Column {
  int count = 0;
  float spacing = 0;
  float paddingTop = 0;
};

// Takes as many of the first items as have room, with at least `minSpacing` around each.
Column FitColumn(std::span<const float> itemHeights, int maxCount, float shelfHeight,
                 float minSpacing, ItemPlacement placement);

}  // namespace Korrelo::Lumeta
