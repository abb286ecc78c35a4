/*
 * Makes, draws on, scales, crops and encodes bitmaps. Cairo works straight on a bitmap's own
 * pixels, so these must stay in place for as long as a surface wraps them. Cropping and trimming
 * copy or scan rows without Cairo.
 */
#include "engine/render/bitmaps.h"

#include <cairo.h>

#include <algorithm>

namespace Korrelo::Bitmaps {
namespace {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo has no read-only surface; a constant bitmap is only ever used as a source.
CairoSurface Wrap(const Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  // Rows follow each other without padding, at four bytes a pixel.
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.size.x,
                                              bitmap.size.y, bitmap.size.x * 4),
          cairo_surface_destroy};
}

}  // namespace

Bitmap Blank(IVec2 size) {
  // Widened before multiplying, so that a large size does not overflow an int. The pixels start at
  // zero, which is clear.
  return {size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y)};
}

void DrawOn(Bitmap& bitmap, const std::function<void(cairo_t*)>& draw) {
  const CairoSurface surface = Wrap(bitmap);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  draw(context.get());
  // Cairo may hold drawing back; the pixels are sure to be complete only after a flush.
  cairo_surface_flush(surface.get());
}

Bitmap Resized(const Bitmap& source, IVec2 size) {
  if (size == source.size) return source;
  Bitmap result = Blank(size);
  const Vec2 scale = Vec2(size) / Vec2(source.size);
  const CairoSurface from = Wrap(source);
  DrawOn(result, [&](cairo_t* context) {
    cairo_scale(context, scale.x, scale.y);
    cairo_set_source_surface(context, from.get(), 0, 0);
    // Repeats the border pixels outwards. Otherwise the filter would mix in clear ones and fade
    // the edges.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_paint(context);
  });
  return result;
}

Bitmap Cropped(const Bitmap& source, IVec2 origin, IVec2 size) {
  Bitmap result = Blank(size);
  // Only the overlap is copied: an origin of -2 and a width of 5 take source columns 0 to 2 into
  // result columns 2 to 4.
  const int left = std::max(origin.x, 0);
  const int right = std::min(origin.x + size.x, source.size.x);
  const int bottom = std::min(origin.y + size.y, source.size.y);
  for (int y = std::max(origin.y, 0); y < bottom && left < right; ++y) {
    std::copy_n(&source.pixels[y * source.size.x + left], right - left,
                &result.pixels[(y - origin.y) * size.x + left - origin.x]);
  }
  return result;
}

IVec2 Trim(Bitmap& bitmap) {
  IVec2 first = bitmap.size;
  IVec2 last{-1, -1};
  for (int y = 0; y < bitmap.size.y; ++y) {
    const std::uint32_t* row = &bitmap.pixels[y * bitmap.size.x];
    int left = 0;
    int right = bitmap.size.x - 1;
    while (left <= right && !row[left]) ++left;
    // Past this the row holds a pixel that is not clear, so the search from the right must stop.
    if (left > right) continue;
    while (!row[right]) --right;
    first = {std::min(first.x, left), std::min(first.y, y)};
    last = {std::max(last.x, right), y};
  }
  // A wholly clear bitmap shrinks to its first pixel.
  if (last.y < 0) first = {0, 0};

  const IVec2 origin{std::max(first.x - 1, 0), std::max(first.y - 1, 0)};
  // `last` is inclusive, so one step reaches the end and another keeps the margin: pixels 3 to 6
  // in a row of 10 give 2 up to 8.
  const IVec2 end{std::min(last.x + 2, bitmap.size.x), std::min(last.y + 2, bitmap.size.y)};
  if (end - origin != bitmap.size) bitmap = Cropped(bitmap, origin, end - origin);
  return origin;
}

std::string ToPng(const Bitmap& bitmap) {
  std::string file;
  const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  // Any status but success is nonzero; what was written until then is dropped and the result is
  // empty.
  if (cairo_surface_write_to_png_stream(Wrap(bitmap).get(), append, &file)) return {};
  return file;
}

}  // namespace Korrelo::Bitmaps
