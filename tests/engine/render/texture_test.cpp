/*
 * Feeds encoded files to Texture::Decode() and looks at the size and at chosen pixels of what
 * comes back, where a refused file gives a texture that tests as false. Good files are made on the
 * spot in each colour type and bit depth, and bad ones by cutting, padding or altering good ones.
 * Further tests cover shrinking into a box, and the end of the pixels once a surface has its own
 * copy.
 */
#include "engine/render/texture.h"

#include "engine/render/bitmaps.h"
#include "platform/base/assets.h"
#include "tests/support/matchers.h"
#include "tests/support/picture_files.h"

namespace Korrelo {
namespace {

std::string OrangeJpeg() { return Assets::Read("tests/render/orange.jpg").value(); }

TEST(Textures, APngComesBackAsItWasWithItsAlpha) {
  // Half has no exact value in 8 bits, so the colour is compared by nearness.
  const Color color{1, 0.5f, 0, 0.5f};
  const Texture texture = Texture::Decode(Texture::Solid({3, 2}, color).EncodePng());
  EXPECT_EQ(texture.Size(), IVec2(3, 2));
  EXPECT_THAT(texture.PixelAt({2, 1}), IsNear(color));
}

TEST(Textures, AJpegIsDecoded) {
  const Texture texture = Texture::Decode(OrangeJpeg());
  EXPECT_EQ(texture.Size(), IVec2(16, 8));
  EXPECT_THAT(texture.PixelAt({8, 4}), IsNear(Color::Hex(0xFF8000)));
}

TEST(Textures, WhatIsDamagedTooLargeOrOfAnotherKindIsRefused) {
  const std::string png = Texture::Solid({64, 64}, kWhite).EncodePng();
  std::string tallJpeg = OrangeJpeg();
  // FF C0 starts the JPEG's frame header. After the marker come two bytes of length and one of
  // precision, so the byte at + 5 is the high one of the height: 8 rows become 0x2008, or 8200.
  tallJpeg[tallJpeg.find("\xFF\xC0") + 5] = 0x20;
  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"a web page", "<html>Not found</html>"},
      {"another format", "P3 1 1 255 0 0 0 "},
      {"half a PNG", png.substr(0, png.size() / 2)},
      {"a JPEG's first bytes", OrangeJpeg().substr(0, 30)},
      {"a wide PNG", Texture::Solid({Texture::kMaxSide + 1, 1}, kWhite).EncodePng()},
      {"a tall JPEG", tallJpeg},
  };
  // Each of these must come back as an empty texture, without an exception.
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(Texture::Decode(bytes)) << what;
}

// One colour, in every kind of file that servers hold: the middle pixel has the file's colour and
// alpha, at full size and fitted into a smaller box. Each PNG is also tried interlaced.
TEST(Textures, EveryKindOfPictureShowsTheColourThatItHolds) {
  using PictureFiles::JpegKind;
  using PictureFiles::PngKind;
  // 48 to 20 is not a whole ratio, so fitting has to mix neighbouring pixels and must still give
  // the same colour.
  constexpr IVec2 kSize{48, 48}, kBox{20, 20};
  const auto Grey = [](float level) { return Color{level, level, level}; };
  const Color red{200 / 255.f, 60 / 255.f, 30 / 255.f};
  const Color grey = Grey(100 / 255.f);
  const std::vector<int> kPalette = {10, 20, 30, 200, 60, 30};  // The picture is all entry 1.
  // The alpha of each palette entry in turn: entry 0 is opaque, entry 1, which the picture uses,
  // is 128.
  const std::vector<int> kHalfClear = {255, 128};
  const float half = 128 / 255.f;
  // Samples are raw values at the given depth, so full scale is 1, 3, 15, 255 or 65535: a 2 in 2
  // bits is 2 / 3. Multiplying by 257 repeats a byte in both halves of 16 bits, which keeps the
  // level: 100 * 257 out of 65535 equals 100 out of 255. A keyed-out colour must match exactly, as
  // the case with 31 in place of 30 shows.
  const struct {
    const char* what;
    PngKind kind;
    Color expected;
  } kPngs[] = {
      {"palette, 1 bit",
       {.colourType = 3, .bitDepth = 1, .samples = {1}, .palette = kPalette},
       red},
      {"palette, 2 bits",
       {.colourType = 3, .bitDepth = 2, .samples = {1}, .palette = kPalette},
       red},
      {"palette, 4 bits",
       {.colourType = 3, .bitDepth = 4, .samples = {1}, .palette = kPalette},
       red},
      {"palette, 8 bits",
       {.colourType = 3, .bitDepth = 8, .samples = {1}, .palette = kPalette},
       red},
      {"palette, 1 bit, tRNS",
       {.colourType = 3,
        .bitDepth = 1,
        .samples = {1},
        .palette = kPalette,
        .transparency = kHalfClear},
       red.WithAlpha(half)},
      {"palette, 2 bits, tRNS",
       {.colourType = 3,
        .bitDepth = 2,
        .samples = {1},
        .palette = kPalette,
        .transparency = kHalfClear},
       red.WithAlpha(half)},
      {"palette, 4 bits, tRNS",
       {.colourType = 3,
        .bitDepth = 4,
        .samples = {1},
        .palette = kPalette,
        .transparency = kHalfClear},
       red.WithAlpha(half)},
      {"palette, 8 bits, tRNS",
       {.colourType = 3,
        .bitDepth = 8,
        .samples = {1},
        .palette = kPalette,
        .transparency = kHalfClear},
       red.WithAlpha(half)},
      {"grey, 1 bit", {.colourType = 0, .bitDepth = 1, .samples = {1}}, kWhite},
      {"grey, 2 bits", {.colourType = 0, .bitDepth = 2, .samples = {2}}, Grey(2 / 3.f)},
      {"grey, 4 bits", {.colourType = 0, .bitDepth = 4, .samples = {9}}, Grey(9 / 15.f)},
      {"grey, 8 bits", {.colourType = 0, .bitDepth = 8, .samples = {100}}, grey},
      {"grey, 16 bits", {.colourType = 0, .bitDepth = 16, .samples = {100 * 257}}, grey},
      {"grey, 4 bits, its colour keyed out",
       {.colourType = 0, .bitDepth = 4, .samples = {9}, .transparency = {9}},
       kClear},
      {"grey and alpha, 8 bits",
       {.colourType = 4, .bitDepth = 8, .samples = {100, 128}},
       grey.WithAlpha(half)},
      {"grey and alpha, 16 bits",
       {.colourType = 4, .bitDepth = 16, .samples = {100 * 257, 128 * 257}},
       grey.WithAlpha(half)},
      {"RGB, 8 bits", {.colourType = 2, .bitDepth = 8, .samples = {200, 60, 30}}, red},
      {"RGB, 16 bits",
       {.colourType = 2, .bitDepth = 16, .samples = {200 * 257, 60 * 257, 30 * 257}},
       red},
      {"RGB, its colour keyed out",
       {.colourType = 2, .bitDepth = 8, .samples = {200, 60, 30}, .transparency = {200, 60, 30}},
       kClear},
      {"RGB, another colour keyed out",
       {.colourType = 2, .bitDepth = 8, .samples = {200, 60, 30}, .transparency = {200, 60, 31}},
       red},
      {"RGBA, 8 bits",
       {.colourType = 6, .bitDepth = 8, .samples = {200, 60, 30, 128}},
       red.WithAlpha(half)},
      {"RGBA, 16 bits",
       {.colourType = 6, .bitDepth = 16, .samples = {200 * 257, 60 * 257, 30 * 257, 128 * 257}},
       red.WithAlpha(half)},
  };
  const auto expectMiddle = [&](const std::string& what, const std::string& bytes,
                                const Color& expected) {
    // The empty box asks for the full size.
    for (const IVec2& box : {IVec2(), kBox}) {
      const Texture texture = Texture::Decode(bytes, box);
      const IVec2 size = box.x > 0 ? kBox : kSize;
      // Inside a lambda this leaves just the lambda, so the kinds that follow are still tried.
      ASSERT_EQ(texture.Size(), size) << what;
      EXPECT_THAT(texture.PixelAt(size / 2), IsNear(expected)) << what << ", in " << size.x;
    }
  };
  for (const auto& [what, kind, expected] : kPngs) {
    for (const bool isInterlaced : {false, true}) {
      PngKind file = kind;
      file.isInterlaced = isInterlaced;
      expectMiddle(std::string(what) + (isInterlaced ? ", interlaced" : ""),
                   PictureFiles::Png(kSize, file), expected);
    }
  }
  const std::pair<const char*, JpegKind> kJpegs[] = {
      {"baseline JPEG", JpegKind::kBaseline},
      {"progressive JPEG", JpegKind::kProgressive},
      {"CMYK JPEG", JpegKind::kCmyk},
      {"CMYK JPEG, inverted, as its APP14 marker says", JpegKind::kInvertedCmyk},
  };
  // The same colour in each kind of storage. The CMYK ones must be converted back, and one of them
  // holds its inks inverted.
  for (const auto& [what, kind] : kJpegs)
    expectMiddle(what, PictureFiles::Jpeg(kSize, kind, 200, 60, 30), red);
  expectMiddle("grey JPEG", PictureFiles::Jpeg(kSize, JpegKind::kGrey, 100, 100, 100), grey);
}

// Browsers show what came of a file cut short, and the rest in grey.
TEST(Textures, AJpegThatEndsEarlyShowsWhatCameOfIt) {
  const std::string jpeg =
      PictureFiles::Jpeg({64, 64}, PictureFiles::JpegKind::kBaseline, 200, 60, 30);
  const std::size_t scan = jpeg.find("\xFF\xDA");
  // FF DA begins the scan, so the headers stay whole and half of what follows is cut off.
  const Texture texture = Texture::Decode(jpeg.substr(0, scan + (jpeg.size() - scan) / 2));
  ASSERT_EQ(texture.Size(), IVec2(64, 64));
  // This pixel is in the first block of 8 by 8 and has arrived. The one below is in the last
  // block, and of it no more than full opacity is asked.
  EXPECT_THAT(texture.PixelAt({4, 4}), IsNear(Color{200 / 255.f, 60 / 255.f, 30 / 255.f}));
  EXPECT_EQ(texture.PixelAt({60, 60}).a, 1);
}

// Each scan of a progressive file is decoded over the whole picture: a file of many tiny ones would
// take minutes.
TEST(Textures, AJpegOfFarMoreScansThanAnyRealOneIsRefused) {
  using PictureFiles::JpegKind;
  // Same size and colour as the next one, so it is the number of scans that gets that one refused.
  EXPECT_TRUE(Texture::Decode(PictureFiles::Jpeg({16, 16}, JpegKind::kProgressive, 200, 60, 30)));
  EXPECT_FALSE(Texture::Decode(PictureFiles::Jpeg({16, 16}, JpegKind::kManyScans, 200, 60, 30)));
}

// Left half opaque red, right half clear.
std::string HalfRedPng(IVec2 size) {
  Bitmap bitmap = Bitmaps::Blank(size);
  for (int y = 0; y < size.y; ++y) {
    // The index is computed as size_t, so a large picture can't overflow an int. The value is
    // alpha, red, green, blue from the highest byte down: opaque red.
    for (int x = 0; x < size.x / 2; ++x) bitmap.pixels[std::size_t(y) * size.x + x] = 0xFFFF0000;
  }
  return Texture(std::move(bitmap)).EncodePng();
}

TEST(Textures, ALargerPictureIsMadeAsLargeAsFitsAndKeepsItsShape) {
  const std::string png = HalfRedPng({400, 200});
  // Pairs of box and result. A larger box doesn't enlarge, and the tighter side decides: a height
  // of 20 is a tenth of 200, so the width becomes 40. In a box of 1 by 1 the height would be 0.5
  // and is kept at 1.
  const std::pair<IVec2, IVec2> cases[] = {
      {{}, {400, 200}},      {{800, 800}, {400, 200}}, {{100, 100}, {100, 50}},
      {{400, 20}, {40, 20}}, {{1, 1}, {1, 1}},         {{200, 300}, {200, 100}},
  };
  for (const auto& [fit, size] : cases) {
    EXPECT_EQ(Texture::Decode(png, fit).Size(), size) << fit.x << "x" << fit.y;
  }
}

// A pixel that covers red and clear ones is half as opaque, and still red: no dark fringe.
TEST(Textures, AShrunkPictureIsTheMeanOfWhatEachPixelCovers) {
  const Texture texture = Texture::Decode(HalfRedPng({400, 200}), {4, 4});
  // Each pixel stands for 100 by 100 of the original, so the edge between red and clear falls
  // between two pixels and none is mixed.
  ASSERT_EQ(texture.Size(), IVec2(4, 2));
  EXPECT_THAT(texture.PixelAt({0, 0}), IsNear(Color{1, 0, 0, 1}));
  EXPECT_EQ(texture.PixelAt({3, 1}), kClear);
  const Texture across = Texture::Decode(HalfRedPng({400, 200}), {1, 1});
  // One pixel for all: the mean alpha is 0.5, and the colour must be weighted by alpha. A plain
  // mean with the clear half would halve the red as well.
  EXPECT_THAT(across.PixelAt({0, 0}), IsNear(Color{1, 0, 0, 0.5f}));
}

TEST(Textures, BytesBeyondWhatAnyPictureNeedsAreRefused) {
  std::string png = Texture::Solid({8, 8}, kWhite).EncodePng();
  // Zeros after the end of the PNG don't disturb decoding, so this tests the limit alone: exactly
  // kMaxFileBytes is accepted, one byte more is not.
  png.resize(Texture::kMaxFileBytes, '\0');
  EXPECT_TRUE(Texture::Decode(png));
  png.push_back('\0');
  EXPECT_FALSE(Texture::Decode(png));
}

// Counts what it is handed, and keeps nothing.
class UploadCounter : public BlankSurface {
 public:
  std::unique_ptr<SurfaceTexture> Upload(const Bitmap& bitmap, const Patches* patches) override {
    ++uploads;
    return BlankSurface::Upload(bitmap, patches);
  }

  int uploads = 0;
};

TEST(Textures, OneThatIsOnlyDrawnKeepsItsSizeAndItsUploadButNotItsPixels) {
  // Declared before the texture, and so destroyed after it: the surface is still there when the
  // texture goes.
  UploadCounter surface;
  const Texture texture = Texture::Solid({3, 2}, Color{1, 0, 0});
  texture.FreePixelsWhenUploaded();
  // The call above is a promise for later: until the upload all 3 * 2 pixels can be read.
  EXPECT_EQ(texture.Pixels().pixels.size(), 6u);
  const SurfaceTexture* uploaded = texture.On(surface);
  ASSERT_NE(uploaded, nullptr);
  // The second request must return the first upload, because there are no pixels left to make
  // another from.
  EXPECT_EQ(texture.On(surface), uploaded);
  EXPECT_EQ(surface.uploads, 1);
  EXPECT_TRUE(texture.Pixels().pixels.empty());
  EXPECT_EQ(texture.Size(), (IVec2{3, 2}));
  // Reading a pixel after that gives clear instead of reaching into the emptied array, while the
  // size is still known.
  EXPECT_EQ(texture.PixelAt({1, 1}), kClear);
}

}  // namespace
}  // namespace Korrelo
