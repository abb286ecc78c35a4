#pragma once

#include <vector>

#include "platform/device/surface.h"

namespace Korrelo {

// A bitmap cut into rectangles by how they must be drawn; what is clear is in none. Without a
// graphics card, blending a pixel costs several times as much as copying it.
//
// Rectangles are in pixels from the top left. Each is judged with the pixels just around it, which
// filtering reads too.
struct Patches {
  static Patches Of(const Bitmap& bitmap);

  std::vector<Rect> opaque;
  std::vector<Rect> blended;
};

}  // namespace Korrelo
