#include "engine/render/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

namespace Korrelo::PngRows {
namespace {

struct State {
  std::string_view bytes;
  std::size_t at = 0;
  std::vector<std::uint32_t> pixels;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
  State& state = *static_cast<State*>(png_get_io_ptr(png));
  if (count > state.bytes.size() - state.at) png_error(png, "the file ends early");
  std::memcpy(out, state.bytes.data() + state.at, count);
  state.at += count;
}

// Quietly: whoever asked hears false.
void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

}  // namespace

bool Read(std::string_view bytes, const std::function<bool(IVec2 size, bool isHeldWhole)>& start,
          const std::function<void(const std::uint32_t* pixels)>& row) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Made before the jump point, so that a jump back leaves it whole.
  const auto state = std::make_unique<State>(State{.bytes = bytes});
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, state.get(), ReadBytes);
  png_read_info(png, info);
  const bool isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  // Palette and grey of any depth, and a colour key, become alpha as well.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);  // Blue, green, red, alpha: ARGB8888 in this machine's order.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != 4 * png_get_image_width(png, info)) png_error(png, "format");

  const IVec2 size(png_get_image_width(png, info), png_get_image_height(png, info));
  if (!start(size, isInterlaced)) png_error(png, "refused");
  // Each pass fills in more of every row, so all of them are kept until the last.
  const int keptRows = isInterlaced ? size.y : 1;
  state->pixels.resize(std::size_t(size.x) * keptRows);
  const auto rowAt = [&](int y) { return &state->pixels[std::size_t(size.x) * (y % keptRows)]; };
  for (int pass = 0; pass < passes; ++pass) {
    const bool isLast = pass == passes - 1;
    for (int y = 0; y < size.y; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(rowAt(y)), nullptr);
      if (isLast) row(rowAt(y));
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace Korrelo::PngRows
