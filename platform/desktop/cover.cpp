#include "platform/desktop/cover.h"

#include <cmath>

namespace Korrelo {
namespace {

// Smaller ones would mostly cut what is drawn into slivers.
constexpr float kLeastSide = 32;
// Past these, each further cut saves less than it costs.
constexpr std::size_t kMostRects = 48;
constexpr std::size_t kMostPieces = 64;

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

}  // namespace

void Cover::Add(const Rect& rect) {
  const Rect whole{{std::ceil(rect.min.x), std::ceil(rect.min.y)},
                   {std::floor(rect.max.x), std::floor(rect.max.y)}};
  if (whole.Width() < kLeastSide || whole.Height() < kLeastSide) return;
  for (Rect& known : _rects) {
    if (Inside(whole, known)) return;
    if (Inside(known, whole)) {
      known = whole;
      return;
    }
  }
  if (_rects.size() < kMostRects) _rects.push_back(whole);
}

bool Cover::Hides(const Rect& box) const {
  for (const Rect& rect : _rects) {
    if (Inside(box, rect)) return true;
  }
  return false;
}

std::vector<Rect> Cover::Uncovered(const Rect& rect) const {
  std::vector<Rect> pieces{rect};
  std::vector<Rect> next;
  for (const Rect& hole : _rects) {
    next.clear();
    for (const Rect& piece : pieces) {
      const Rect common = piece.Intersection(hole);
      if (common.IsEmpty()) {
        next.push_back(piece);
        continue;
      }
      // The bands above and below the hole, then what is left and right of it between them.
      const Rect parts[] = {{piece.min, {piece.max.x, common.min.y}},
                            {{piece.min.x, common.max.y}, piece.max},
                            {{piece.min.x, common.min.y}, {common.min.x, common.max.y}},
                            {{common.max.x, common.min.y}, {piece.max.x, common.max.y}}};
      for (const Rect& part : parts) {
        if (!part.IsEmpty()) next.push_back(part);
      }
    }
    if (next.size() > kMostPieces) break;
    pieces.swap(next);
  }
  return pieces;
}

}  // namespace Korrelo
