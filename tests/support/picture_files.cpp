/*
 * Encodes one-colour pictures in memory with libpng and libjpeg. Both functions set up the header,
 * build a single row of samples, hand that row over for every line and return the finished file as
 * a string. The libraries fix the order of calls: settings come before the header or the start of
 * compression, and the bytes are complete only after the finishing call.
 */
#include "tests/support/picture_files.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <jpeglib.h>

namespace Korrelo::PictureFiles {
namespace {

void Append(png_structp png, png_bytep data, png_size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), count);
}

// libpng requires that its error handler does not return, so the message leaves as an exception.
void Fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }

// Samples packed as the file stores them: big-endian, several to a byte below eight bits.
std::vector<png_byte> Row(int width, int bitDepth, const std::vector<int>& samples) {
  // Samples enter from the high bits down, and the last byte is filled with zeros: five pixels of
  // sample 1 at 2 bits give 85 and 64. At 16 bits, 300 becomes 1 and 44. Samples are not masked,
  // so each must fit the depth.
  std::vector<png_byte> row;
  int bits = 0, byte = 0;
  for (int x = 0; x < width; ++x) {
    for (const int sample : samples) {
      if (bitDepth == 16) {
        row.push_back(png_byte(sample >> 8));
        row.push_back(png_byte(sample));
        continue;
      }
      byte = byte << bitDepth | sample;
      bits += bitDepth;
      if (bits == 8) row.push_back(png_byte(std::exchange(byte, 0))), bits = 0;
    }
  }
  if (bits > 0) row.push_back(png_byte(byte << (8 - bits)));
  return row;
}

}  // namespace

std::string Png(IVec2 size, const PngKind& kind) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, Append, nullptr);
  png_set_IHDR(png, info, size.x, size.y, kind.bitDepth, kind.colourType,
               kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    // Takes whole triples only: 7 numbers make 2 entries.
    for (std::size_t i = 0; i + 2 < kind.palette.size(); i += 3) {
      palette.push_back({png_byte(kind.palette[i]), png_byte(kind.palette[i + 1]),
                         png_byte(kind.palette[i + 2])});
    }
    png_set_PLTE(png, info, palette.data(), int(palette.size()));
  }
  std::vector<png_byte> alphas;
  png_color_16 key{};
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE && !kind.transparency.empty()) {
    for (const int alpha : kind.transparency) alphas.push_back(png_byte(alpha));
    png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  } else if (!kind.transparency.empty()) {
    const std::vector<int>& t = kind.transparency;
    key.gray = png_uint_16(t[0]);
    if (t.size() == 3)
      key = {.red = png_uint_16(t[0]), .green = png_uint_16(t[1]), .blue = png_uint_16(t[2])};
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  std::vector<png_byte> row = Row(size.x, kind.bitDepth, kind.samples);
  // Every line points to the same row. The array is needed since png_write_image goes over the
  // picture several times when it is interlaced.
  std::vector<png_bytep> rows(size.y, row.data());
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string Jpeg(IVec2 size, JpegKind kind, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Null and zero make jpeg_mem_dest allocate the buffer with malloc and grow it as needed, so it
  // is freed here at the end.
  unsigned char* out = nullptr;
  unsigned long outBytes = 0;
  jpeg_mem_dest(&info, &out, &outBytes);
  info.image_width = size.x;
  info.image_height = size.y;
  const bool isPrint = kind == JpegKind::kCmyk || kind == JpegKind::kInvertedCmyk;
  info.input_components = kind == JpegKind::kGrey ? 1 : isPrint ? 4 : 3;
  info.in_color_space = kind == JpegKind::kGrey ? JCS_GRAYSCALE : isPrint ? JCS_CMYK : JCS_RGB;
  // Reads in_color_space, so that must be set by now. It also resets the other parameters, the
  // Adobe marker's flag among them, so changes to those come after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind == JpegKind::kProgressive) jpeg_simple_progression(&info);
  // One scan holds the first coefficient of all three channels. Each of the other 63 then takes
  // two scans per channel, first without its lowest bit (Al = 1) and then that bit alone (Ah = 1):
  // 1 + 3 * 63 * 2 = 379.
  std::vector<jpeg_scan_info> scans{{.comps_in_scan = 3, .component_index = {0, 1, 2}}};
  if (kind == JpegKind::kManyScans) {
    for (int channel = 0; channel < 3; ++channel) {
      for (int k = 1; k < DCTSIZE2; ++k) {
        scans.push_back(
            {.comps_in_scan = 1, .component_index = {channel}, .Ss = k, .Se = k, .Al = 1});
        scans.push_back(
            {.comps_in_scan = 1, .component_index = {channel}, .Ss = k, .Se = k, .Ah = 1});
      }
    }
    // The library keeps only this pointer, so the vector is declared outside the block to last
    // until compression ends.
    info.scan_info = scans.data();
    info.num_scans = int(scans.size());
  }
  // The APP14 marker is what says that the ink is stored inverted.
  info.write_Adobe_marker = kind == JpegKind::kInvertedCmyk;

  std::vector<JSAMPLE> pixel;
  if (kind == JpegKind::kGrey) {
    pixel = {red};
  } else if (isPrint) {
    // Black takes what the brightest channel lacks, and the inks are scaled to that channel. Red
    // 200, green 100, blue 0 gives inks 0, 127, 255 and black 55; inverted, 255, 128, 0 and 200.
    // Pure black would divide by zero, so it gets no coloured ink.
    const int most = std::max({red, green, blue});
    const auto ink = [&](int channel) {
      return JSAMPLE(most == 0 ? 0 : 255 - (channel * 255 + most / 2) / most);
    };
    pixel = {ink(red), ink(green), ink(blue), JSAMPLE(255 - most)};
    if (kind == JpegKind::kInvertedCmyk) {
      for (JSAMPLE& sample : pixel) sample = JSAMPLE(255 - sample);
    }
  } else {
    pixel = {red, green, blue};
  }
  std::vector<JSAMPLE> row;
  for (int x = 0; x < size.x; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<char*>(out), outBytes);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

}  // namespace Korrelo::PictureFiles
