#pragma once

#include <functional>
#include <string>

#include "platform/device/surface.h"

struct _cairo;

// What the rasteriser does to pixels. Safe on any thread.
namespace Korrelo::Bitmaps {

Bitmap Blank(IVec2 size);
// Hands `draw` a drawing context on the bitmap.
void DrawOn(Bitmap& bitmap, const std::function<void(_cairo*)>& draw);
Bitmap Resized(const Bitmap& source, IVec2 size);
// Where the source has no pixels, the result is clear.
Bitmap Cropped(const Bitmap& source, IVec2 origin, IVec2 size);
// Cuts off the clear margins but for one pixel, and returns where the rest began.
IVec2 Trim(Bitmap& bitmap);
std::string ToPng(const Bitmap& bitmap);

}  // namespace Korrelo::Bitmaps
