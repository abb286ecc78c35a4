#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/render/bitmaps.h"
#include "engine/render/png_rows.h"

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

// A picture of this many pixels or more is decoded only while no other is: the decoder of JPEG
// files holds it whole.
constexpr std::int64_t kLargePixels = 2048 * 2048;

// In the decoder's own format.
Decoded DecodeWhole(std::string_view bytes) {
  thread_local const ErrorTextOfThread errorText;
  Decoded image(nullptr, SDL_FreeSurface);
  const bool isPng = IsAcceptablePng(bytes);
  if (!(isPng || IsAcceptableJpeg(bytes))) return image;
  // Once, under the static's lock: the loaders would do it unguarded, and workers decode too.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  static std::mutex largeOne;
  std::unique_lock<std::mutex> turn(largeOne, std::defer_lock);
  if (!isPng || std::int64_t{BigEndian(bytes, 16, 4)} * BigEndian(bytes, 20, 4) >= kLargePixels) {
    turn.lock();
  }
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

// Takes a picture's rows from the top, and makes each of its own pixels the mean of those that it
// covers, weighed by their opacity so that clear pixels leave no dark fringe. It premultiplies.
class Shrinker {
 public:
  Shrinker(IVec2 from, IVec2 to)
      : _from(from),
        _bitmap(Bitmaps::Blank(to)),
        _column(from.x),
        _sums(std::size_t(to.x) * 4),
        _counts(to.x) {
    for (int x = 0; x < from.x; ++x) ++_counts[_column[x] = int(std::int64_t{x} * to.x / from.x)];
  }

  // Of ARGB8888 pixels that are not premultiplied.
  void AddRow(const std::uint32_t* pixels) {
    const int row = int(std::int64_t{_rowsTaken++} * _bitmap.size.y / _from.y);
    if (row != _row) Flush();
    _row = row;
    for (int x = 0; x < _from.x; ++x) {
      const std::uint32_t pixel = pixels[x];
      const std::uint32_t alpha = pixel >> 24;
      std::uint64_t* sum = &_sums[std::size_t(_column[x]) * 4];
      sum[0] += alpha;
      sum[1] += (pixel >> 16 & 0xFF) * alpha;
      sum[2] += (pixel >> 8 & 0xFF) * alpha;
      sum[3] += (pixel & 0xFF) * alpha;
    }
    ++_rowsInBand;
  }

  Bitmap Take() {
    Flush();
    return std::move(_bitmap);
  }

 private:
  void Flush() {
    if (_rowsInBand == 0) return;
    for (int x = 0; x < _bitmap.size.x; ++x) {
      std::uint64_t* sum = &_sums[std::size_t(x) * 4];
      const std::uint64_t count = std::uint64_t{_counts[x]} * _rowsInBand;
      const auto mean = [&](std::uint64_t total, std::uint64_t scale) {
        return std::uint32_t((total + count * scale / 2) / (count * scale));
      };
      _bitmap.pixels[std::size_t(_row) * _bitmap.size.x + x] =
          mean(sum[0], 1) << 24 | mean(sum[1], 255) << 16 | mean(sum[2], 255) << 8 |
          mean(sum[3], 255);
      std::fill_n(sum, 4, 0);
    }
    _rowsInBand = 0;
  }

  IVec2 _from;
  Bitmap _bitmap;
  std::vector<int> _column;  // Of the result, for each of the picture's.
  std::vector<std::uint64_t> _sums;
  std::vector<std::uint32_t> _counts;  // Of the picture's columns, for each of the result's.
  int _rowsTaken = 0;
  int _row = 0;
  int _rowsInBand = 0;
};

// A PNG is read a row at a time; what that reader cannot take is decoded whole.
std::optional<Bitmap> DecodeToFit(std::string_view bytes, IVec2 fit) {
  std::optional<Shrinker> shrinker;
  if (IsAcceptablePng(bytes) &&
      PngRows::Read(
          bytes, [&](IVec2 size) { shrinker.emplace(size, FittedSize(size, fit)); },
          [&](const std::uint32_t* pixels) { shrinker->AddRow(pixels); })) {
    return shrinker->Take();
  }
  const Decoded image = DecodeWhole(bytes);
  if (!image) return std::nullopt;
  shrinker.emplace(IVec2(image->w, image->h), FittedSize({image->w, image->h}, fit));
  std::vector<std::uint32_t> row(image->w);
  for (int y = 0; y < image->h; ++y) {
    SDL_ConvertPixels(
        image->w, 1, image->format->format,
        static_cast<const std::uint8_t*>(image->pixels) + std::size_t(y) * image->pitch,
        image->pitch, SDL_PIXELFORMAT_ARGB8888, row.data(), image->w * 4);
    shrinker->AddRow(row.data());
  }
  return shrinker->Take();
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
  if (bytes.size() > kMaxFileBytes) return {};
  std::optional<Bitmap> bitmap = DecodeToFit(bytes, fit);
  return bitmap ? Texture(std::move(*bitmap)) : Texture();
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
