#pragma once

#include <vector>

#include "platform/base/geometry.h"

namespace Korrelo {

// What a frame paints opaque after some point in it, as screen rectangles. Whatever lies under it
// by then need not be drawn: without a graphics card, every pixel costs.
class Cover {
 public:
  // Keeps only the whole pixels of `rect`, and only when there are enough of them to be worth it.
  void Add(const Rect& rect);

  // Whether every pixel whose centre lies in `box` is covered.
  bool Hides(const Rect& box) const;
  // The parts of `rect` that are not covered. They draw every pixel of it that is not, once.
  std::vector<Rect> Uncovered(const Rect& rect) const;

  bool IsEmpty() const { return _rects.empty(); }

 private:
  std::vector<Rect> _rects;
};

}  // namespace Korrelo
