#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/geometry.h"

namespace Korrelo::PngRows {

// Reads a PNG file a row at a time, so that a large picture is never held whole: `start` hears its
// size, then `row` each row from the top, as ARGB8888 pixels that are not premultiplied. False when
// the bytes are not a whole PNG, or one whose rows come out of order (an interlaced one).
bool Read(std::string_view bytes, const std::function<void(IVec2 size)>& start,
          const std::function<void(const std::uint32_t* pixels)>& row);

}  // namespace Korrelo::PngRows
