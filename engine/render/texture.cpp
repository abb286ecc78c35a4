#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>

#include "engine/render/bitmaps.h"

namespace Korrelo {
namespace {

using Decoded = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Zero beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  if (at + count > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | std::uint8_t(byte);
  return value;
}

bool IsAcceptable(std::uint32_t width, std::uint32_t height) {
  return std::min(width, height) > 0 && std::max(width, height) <= Texture::kMaxSide;
}

bool IsAcceptablePng(std::string_view bytes) {
  using namespace std::string_view_literals;
  return bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv) &&
         IsAcceptable(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks the segments up to the frame header, which holds the size.
bool IsAcceptableJpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return false;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool isTable = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
    if (marker == 0xFF) {
      ++at;
    } else if (isTable || marker >= 0xE0) {
      at += 2 + BigEndian(bytes, at + 2, 2);
    } else {
      return marker >> 4 == 0xC &&
             IsAcceptable(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    }
  }
  return false;
}

// SDL keeps an error text for each thread, and frees it only on the threads that it started.
struct ErrorTextOfThread {
  ~ErrorTextOfThread() { SDL_TLSCleanup(); }
};

// A picture of this many pixels or more is decoded only while no other is.
constexpr std::int64_t kLargePixels = 2048 * 2048;

// A JPEG's size is further in: it counts as large.
bool IsLarge(std::string_view bytes) {
  return !IsAcceptablePng(bytes) ||
         std::int64_t{BigEndian(bytes, 16, 4)} * BigEndian(bytes, 20, 4) >= kLargePixels;
}

// In the decoder's own format.
Decoded DecodeAsStored(std::string_view bytes) {
  thread_local const ErrorTextOfThread errorText;
  Decoded image(nullptr, SDL_FreeSurface);
  const bool isPng = IsAcceptablePng(bytes);
  if (bytes.size() > Texture::kMaxFileBytes || !(isPng || IsAcceptableJpeg(bytes))) return image;
  // Once, under the static's lock: the loaders would do it unguarded, and workers decode too.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  image.reset(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  return image;
}

// As large as fits in `fit`, keeping the shape; never larger than it is.
IVec2 FittedSize(IVec2 size, IVec2 fit) {
  if (fit.x <= 0 || fit.y <= 0 || (size.x <= fit.x && size.y <= fit.y)) return size;
  const double scale = std::min(double(fit.x) / size.x, double(fit.y) / size.y);
  return {std::max(1, int(size.x * scale + 0.5)), std::max(1, int(size.y * scale + 0.5))};
}

// Each pixel of the result is the mean of the source pixels that it covers, weighed by their
// opacity, so that clear pixels leave no dark fringe. Source rows are converted a band at a time.
Bitmap Shrunk(SDL_Surface& image, IVec2 size) {
  const int width = image.w;
  std::vector<int> column(width);
  for (int x = 0; x < width; ++x) column[x] = int(std::int64_t{x} * size.x / width);
  Bitmap bitmap = Bitmaps::Blank(size);
  std::vector<std::uint32_t> band;
  std::vector<std::uint64_t> sums(std::size_t(size.x) * 4);
  std::vector<std::uint32_t> counts(size.x);
  for (int row = 0; row < size.y; ++row) {
    const int top = int(std::int64_t{row} * image.h / size.y);
    const int bottom = std::max(top + 1, int(std::int64_t{row + 1} * image.h / size.y));
    band.resize(std::size_t(width) * (bottom - top));
    SDL_ConvertPixels(
        width, bottom - top, image.format->format,
        static_cast<const std::uint8_t*>(image.pixels) + std::size_t(top) * image.pitch,
        image.pitch, SDL_PIXELFORMAT_ARGB8888, band.data(), width * 4);
    std::ranges::fill(sums, 0);
    std::ranges::fill(counts, 0);
    for (std::size_t at = 0; at < band.size(); ++at) {
      const std::uint32_t pixel = band[at];
      const std::uint32_t alpha = pixel >> 24;
      std::uint64_t* sum = &sums[std::size_t(column[at % width]) * 4];
      sum[0] += alpha;
      sum[1] += (pixel >> 16 & 0xFF) * alpha;
      sum[2] += (pixel >> 8 & 0xFF) * alpha;
      sum[3] += (pixel & 0xFF) * alpha;
      ++counts[column[at % width]];
    }
    for (int x = 0; x < size.x; ++x) {
      const std::uint64_t* sum = &sums[std::size_t(x) * 4];
      const std::uint64_t count = std::max<std::uint32_t>(counts[x], 1);
      const auto mean = [&](std::uint64_t total, std::uint64_t scale) {
        return std::uint32_t((total + count * scale / 2) / (count * scale));
      };
      bitmap.pixels[std::size_t(row) * size.x + x] = mean(sum[0], 1) << 24 |
                                                     mean(sum[1], 255) << 16 |
                                                     mean(sum[2], 255) << 8 | mean(sum[3], 255);
    }
  }
  return bitmap;
}

}  // namespace

struct Texture::Data {
  Bitmap bitmap;
  std::string name;
  std::unique_ptr<SurfaceTexture> uploaded;
  bool freesPixels = false;
};

Texture::Texture(Bitmap bitmap) : _data(std::make_shared<Data>()) {
  _data->bitmap = std::move(bitmap);
}

Texture Texture::Solid(IVec2 size, Color color) {
  const auto byte = [&](float channel) {
    return static_cast<std::uint32_t>(std::clamp(channel * color.a, 0.f, 1.f) * 255 + 0.5f);
  };
  Bitmap bitmap = Bitmaps::Blank(size);
  std::ranges::fill(bitmap.pixels,
                    byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b));
  return Texture(std::move(bitmap));
}

Texture Texture::Decode(std::string_view bytes, IVec2 fit) {
  static std::mutex largeOne;
  std::unique_lock<std::mutex> turn(largeOne, std::defer_lock);
  if (IsLarge(bytes)) turn.lock();
  Decoded image = DecodeAsStored(bytes);
  if (!image) return {};
  const IVec2 size = FittedSize({image->w, image->h}, fit);
  if (size != IVec2{image->w, image->h}) return Texture(Shrunk(*image, size));
  image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!image) return {};
  Bitmap bitmap = Bitmaps::Blank(size);
  SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), image->w * 4);
  return Texture(std::move(bitmap));
}

const std::string& Texture::Name() const {
  static const std::string kNone;
  return _data ? _data->name : kNone;
}

void Texture::SetName(std::string name) const {
  if (_data) _data->name = std::move(name);
}

const Bitmap& Texture::Pixels() const {
  static const Bitmap kNone;
  return _data ? _data->bitmap : kNone;
}

Color Texture::PixelAt(IVec2 position) const {
  const IVec2 size = Size();
  if (Pixels().pixels.empty() || position.x < 0 || position.y < 0 || position.x >= size.x ||
      position.y >= size.y) {
    return kClear;
  }
  const std::uint32_t pixel = Pixels().pixels[position.y * size.x + position.x];
  const float alpha = static_cast<float>(pixel >> 24) / 255;
  return alpha > 0 ? (Color::Hex(pixel) * (1 / alpha)).WithAlpha(alpha) : kClear;
}

std::string Texture::EncodePng() const {
  return Pixels().pixels.empty() ? std::string() : Bitmaps::ToPng(Pixels());
}

const SurfaceTexture* Texture::On(Surface& surface) const {
  if (!_data || (!_data->uploaded && _data->bitmap.pixels.empty())) return nullptr;
  if (!_data->uploaded) {
    _data->uploaded = surface.Upload(_data->bitmap, nullptr);
    if (_data->freesPixels) _data->bitmap.pixels = {};
  }
  return _data->uploaded.get();
}

void Texture::FreePixelsWhenUploaded() const {
  if (!_data) return;
  _data->freesPixels = true;
  if (_data->uploaded) _data->bitmap.pixels = {};
}

}  // namespace Korrelo
