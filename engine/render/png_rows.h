#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/geometry.h"

namespace Korrelo::PngRows {

// Reads a PNG file a row at a time, so that a large picture is never held whole: `start` hears its
// size, and may refuse it, then `row` each row from the top, as ARGB8888 pixels that are not
// premultiplied. An interlaced file gives its rows in passes over the whole picture, so it is held
// whole, at four bytes a pixel, and `start` is told so first. False when the bytes are not a whole
// PNG, or `start` refused it.
bool Read(std::string_view bytes, const std::function<bool(IVec2 size, bool isHeldWhole)>& start,
          const std::function<void(const std::uint32_t* pixels)>& row);

}  // namespace Korrelo::PngRows
