#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/base/geometry.h"

namespace Korrelo::JpegRows {

// Reads a JPEG file a row at a time, as PngRows does: `start` hears the size of what follows, and
// may refuse it, then `row` each row from the top, as opaque ARGB8888 pixels. The decoder makes it
// no smaller than `atLeast` (when given) by whole eighths, which costs far less than making it
// whole. A progressive file is held whole by the decoder, in its own compact form, and `start` is
// told so. Print colours (CMYK, also in the inverted form of the APP14 marker) become screen
// colours. A file that ends early gives its rest in grey. False when the bytes are not a JPEG that
// can be read.
bool Read(std::string_view bytes, IVec2 atLeast,
          const std::function<bool(IVec2 size, bool isHeldWhole)>& start,
          const std::function<void(const std::uint32_t* pixels)>& row);

}  // namespace Korrelo::JpegRows
