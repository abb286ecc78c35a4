/*
 * Cuts a bitmap into bands of 16 rows and sorts each band's 16-pixel cells into clear, opaque and
 * mixed. Equal neighbours merge into runs, and runs that are not clear go to one of two lists,
 * where a run may lengthen the rectangle above it. That joining relies on the bands being visited
 * from top to bottom.
 */
#include "platform/device/patches.h"

#include <algorithm>

namespace Korrelo {
namespace {

constexpr int kCell = 16;

enum class Cover { Clear, Mixed, Opaque };

// One for each cell of the rows from `top` up to `bottom`.
std::vector<Cover> CoversOfBand(const Bitmap& bitmap, int top, int bottom) {
  const int width = bitmap.size.x;
  // The bits that all, and that any, of each column's pixels have.
  std::vector<std::uint32_t> all(width, ~0u);
  std::vector<std::uint32_t> any(width, 0);
  // Reads one row beyond the band on each side where there is one: for rows 16 to 31 that is 15 to
  // 32.
  for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, bitmap.size.y); ++y) {
    const std::uint32_t* row = &bitmap.pixels[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      all[x] &= row[x];
      any[x] |= row[x];
    }
  }

  std::vector<Cover> covers;
  for (int left = 0; left < width; left += kCell) {
    bool isOpaque = true;
    bool isClear = true;
    for (int x = std::max(left - 1, 0); x < std::min(left + kCell + 1, width); ++x) {
      // ANDed alpha stays 0xFF only if each pixel in the column had it.
      isOpaque &= all[x] >> 24 == 0xFF;
      isClear &= any[x] == 0;
    }
    covers.push_back(isOpaque ? Cover::Opaque : isClear ? Cover::Clear : Cover::Mixed);
  }
  return covers;
}

// Joins it to the one above when the two are equally wide.
void Add(std::vector<Rect>& patches, const Rect& run) {
  const auto above = std::find_if(patches.rbegin(), patches.rend(), [&](const Rect& patch) {
    return patch.max.y == run.min.y && patch.min.x == run.min.x && patch.max.x == run.max.x;
  });
  if (above == patches.rend()) return patches.push_back(run);
  above->max.y = run.max.y;
}

}  // namespace

Patches Patches::Of(const Bitmap& bitmap) {
  Patches patches;
  for (int top = 0; top < bitmap.size.y; top += kCell) {
    const int bottom = std::min(top + kCell, bitmap.size.y);
    const std::vector<Cover> covers = CoversOfBand(bitmap, top, bottom);
    // With a width of 40 and the covers opaque, opaque, mixed, the runs span 0 to 32 and 32 to 40.
    for (int first = 0, end = 0; first < std::ssize(covers); first = end) {
      while (end < std::ssize(covers) && covers[end] == covers[first]) ++end;
      if (covers[first] == Cover::Clear) continue;
      Add(covers[first] == Cover::Opaque ? patches.opaque : patches.blended,
          {Vec2(first * kCell, top), Vec2(std::min(end * kCell, bitmap.size.x), bottom)});
    }
  }
  return patches;
}

}  // namespace Korrelo
