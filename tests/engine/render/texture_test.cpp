#include "engine/render/texture.h"

#include "engine/render/bitmaps.h"
#include "platform/base/assets.h"
#include "tests/support/matchers.h"

namespace Korrelo {
namespace {

std::string OrangeJpeg() { return Assets::Read("tests/render/orange.jpg").value(); }

TEST(Textures, APngComesBackAsItWasWithItsAlpha) {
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
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(Texture::Decode(bytes)) << what;
}

// Left half opaque red, right half clear.
std::string HalfRedPng(IVec2 size) {
  Bitmap bitmap = Bitmaps::Blank(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x / 2; ++x) bitmap.pixels[std::size_t(y) * size.x + x] = 0xFFFF0000;
  }
  return Texture(std::move(bitmap)).EncodePng();
}

TEST(Textures, ALargerPictureIsMadeAsLargeAsFitsAndKeepsItsShape) {
  const std::string png = HalfRedPng({400, 200});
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
  ASSERT_EQ(texture.Size(), IVec2(4, 2));
  EXPECT_THAT(texture.PixelAt({0, 0}), IsNear(Color{1, 0, 0, 1}));
  EXPECT_EQ(texture.PixelAt({3, 1}), kClear);
  const Texture across = Texture::Decode(HalfRedPng({400, 200}), {1, 1});
  EXPECT_THAT(across.PixelAt({0, 0}), IsNear(Color{1, 0, 0, 0.5f}));
}

TEST(Textures, BytesBeyondWhatAnyPictureNeedsAreRefused) {
  std::string png = Texture::Solid({8, 8}, kWhite).EncodePng();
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
  UploadCounter surface;
  const Texture texture = Texture::Solid({3, 2}, Color{1, 0, 0});
  texture.FreePixelsWhenUploaded();
  EXPECT_EQ(texture.Pixels().pixels.size(), 6u);
  const SurfaceTexture* uploaded = texture.On(surface);
  ASSERT_NE(uploaded, nullptr);
  EXPECT_EQ(texture.On(surface), uploaded);
  EXPECT_EQ(surface.uploads, 1);
  EXPECT_TRUE(texture.Pixels().pixels.empty());
  EXPECT_EQ(texture.Size(), (IVec2{3, 2}));
  EXPECT_EQ(texture.PixelAt({1, 1}), kClear);
}

}  // namespace
}  // namespace Korrelo
