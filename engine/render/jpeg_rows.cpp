#include "engine/render/jpeg_rows.h"

// The decoder's header needs these first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

namespace Korrelo::JpegRows {
namespace {

// Far more than any real progressive file has: each scan is decoded over the whole picture, so a
// file of many tiny scans would take minutes.
constexpr int kMaxScans = 200;

// The decoder sees all of it, so that a jump back from its depths finds every part as it was left.
struct Decoder {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed;
  std::vector<JSAMPLE> samples;  // Of a row in print colours.
  std::vector<std::uint32_t> pixels;
};

// Quietly: whoever asked hears false.
[[noreturn]] void OnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Decoder*>(info)->failed, 1);
}
// Warnings too: a file that ends early, or has a damaged stretch, goes on in grey.
void OnMessage(j_common_ptr, int) {}

void OnProgress(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) OnError(info);
}

// Of eighths, the fewest that make it at least `atLeast`.
unsigned Eighths(IVec2 size, IVec2 atLeast) {
  if (atLeast.x <= 0 || atLeast.y <= 0) return 8;
  for (unsigned eighths = 1; eighths < 8; ++eighths) {
    const auto scaled = [&](int side) { return (std::int64_t{side} * eighths + 7) / 8; };
    if (scaled(size.x) >= atLeast.x && scaled(size.y) >= atLeast.y) return eighths;
  }
  return 8;
}

// Of ink, 0 for none; or in the inverted form, 255 for none.
std::uint32_t FromInk(const JSAMPLE* cmyk, bool isInverted) {
  const auto paper = [&](int i) { return isInverted ? cmyk[i] : 255 - cmyk[i]; };
  const std::uint32_t black = paper(3);
  const auto channel = [&](int i) { return (paper(i) * black + 127) / 255; };
  return 0xFF000000 | channel(0) << 16 | channel(1) << 8 | channel(2);
}

}  // namespace

bool Read(std::string_view bytes, IVec2 atLeast,
          const std::function<bool(IVec2 size, bool isHeldWhole)>& start,
          const std::function<void(const std::uint32_t* pixels)>& row) {
  Decoder decoder;
  jpeg_decompress_struct& info = decoder.info;
  std::vector<JSAMPLE>& samples = decoder.samples;
  std::vector<std::uint32_t>& pixels = decoder.pixels;
  info.err = jpeg_std_error(&decoder.errors);
  decoder.errors.error_exit = OnError;
  decoder.errors.emit_message = OnMessage;
  if (setjmp(decoder.failed)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  decoder.progress.progress_monitor = OnProgress;
  info.progress = &decoder.progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
    OnError(reinterpret_cast<j_common_ptr>(&info));

  const bool isPrint = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const bool isInverted = isPrint && info.saw_Adobe_marker;
  info.out_color_space = isPrint ? JCS_CMYK : JCS_EXT_BGRA;  // ARGB8888 in this machine's order.
  info.scale_num = Eighths(IVec2(info.image_width, info.image_height), atLeast);
  info.scale_denom = 8;
  jpeg_calc_output_dimensions(&info);
  const IVec2 size(info.output_width, info.output_height);
  if (!start(size, jpeg_has_multiple_scans(&info))) OnError(reinterpret_cast<j_common_ptr>(&info));

  jpeg_start_decompress(&info);
  pixels.resize(size.x);
  if (isPrint) samples.resize(std::size_t(size.x) * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW out = isPrint ? samples.data() : reinterpret_cast<JSAMPROW>(pixels.data());
    if (jpeg_read_scanlines(&info, &out, 1) != 1) OnError(reinterpret_cast<j_common_ptr>(&info));
    if (isPrint) {
      for (int x = 0; x < size.x; ++x)
        pixels[x] = FromInk(&samples[std::size_t(x) * 4], isInverted);
    }
    row(pixels.data());
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace Korrelo::JpegRows
