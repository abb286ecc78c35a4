#pragma once

#include "engine/render/sprite.h"
#include "platform/device/surface.h"

namespace Korrelo {

// Makes a look out of a plain picture of `density` pixels to the SVG pixel. Returns by how many
// pixels the bitmap has grown on each side. Safe on any thread.
int ApplyLook(Bitmap& bitmap, Look look, float density);

}  // namespace Korrelo
