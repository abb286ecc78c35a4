#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

// Picture files of every kind that servers hold, one colour each, written as old and new tools
// write them.
namespace Korrelo::PictureFiles {

struct PngKind {
  int colourType = 2;  // As the header stores it: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA.
  int bitDepth = 8;
  bool isInterlaced = false;
  // Each sample of the one colour, in the file's own depth: one for grey or a palette's index,
  // two for grey and alpha, three or four for RGB and RGBA.
  std::vector<int> samples;
  // For a palette: its entries as RGB; for grey or RGB, the colour key's samples.
  std::vector<int> palette;
  std::vector<int> transparency;  // tRNS: a palette's alphas, or a colour key.
};

enum class JpegKind {
  kBaseline,
  kProgressive,
  kGrey,
  kCmyk,
  kInvertedCmyk,
  kManyScans,  // Progressive, one coefficient of one channel and one bit at a time: 379 scans.
};

std::string Png(IVec2 size, const PngKind& kind);
// Of red, green and blue from 0 to 255. The grey file takes red; the print ones convert it to ink.
std::string Jpeg(IVec2 size, JpegKind kind, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

}  // namespace Korrelo::PictureFiles
