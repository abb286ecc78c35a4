#include "engine/render/texture.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/render/bitmaps.h"
#include "engine/render/jpeg_rows.h"
#include "engine/render/png_rows.h"

namespace Korrelo {
namespace {

// Zero beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  if (at + count > bytes.size()) return 0;
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | std::uint8_t(byte);
  return value;
}

// The size that the file's header gives; none for a file that is no PNG or JPEG, or whose size is
// out of bounds.
std::optional<IVec2> HeaderSize(std::string_view bytes, bool& isPng) {
  using namespace std::string_view_literals;
  const auto acceptable = [](std::uint32_t width, std::uint32_t height) -> std::optional<IVec2> {
    if (std::min(width, height) == 0 || std::max(width, height) > Texture::kMaxSide) return {};
    return IVec2(width, height);
  };
  isPng = bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv);
  if (isPng) return acceptable(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  if (!bytes.starts_with("\xFF\xD8")) return {};
  // Walks the segments up to the frame header, which holds the size.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF;) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    const bool isTable = marker == 0xC4 || marker == 0xCC || marker == 0xDB || marker == 0xDD;
    if (marker == 0xFF) {
      ++at;
    } else if (isTable || marker >= 0xE0) {
      at += 2 + BigEndian(bytes, at + 2, 2);
    } else if (marker >> 4 == 0xC) {
      return acceptable(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    } else {
      return {};
    }
  }
  return {};
}

// A picture of this many pixels or more is decoded only while no other is, when its decoder holds
// it whole: an interlaced PNG, or a progressive JPEG.
constexpr std::int64_t kLargePixels = 2048 * 2048;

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

// Both kinds are read a row at a time, and shrunk as they are read.
std::optional<Bitmap> DecodeToFit(std::string_view bytes, IVec2 fit) {
  bool isPng = false;
  const std::optional<IVec2> header = HeaderSize(bytes, isPng);
  if (!header) return std::nullopt;
  static std::mutex largeOne;
  std::unique_lock<std::mutex> turn(largeOne, std::defer_lock);
  std::optional<Shrinker> shrinker;
  const auto start = [&](IVec2 size, bool isHeldWhole) {
    // The decoder may make it smaller by itself, but never larger than the header says.
    if (size.x <= 0 || size.y <= 0 || size.x > header->x || size.y > header->y) return false;
    if (isHeldWhole && std::int64_t{header->x} * header->y >= kLargePixels) turn.lock();
    shrinker.emplace(size, FittedSize(size, fit));
    return true;
  };
  const auto row = [&](const std::uint32_t* pixels) { shrinker->AddRow(pixels); };
  const bool isRead = isPng ? PngRows::Read(bytes, start, row)
                            : JpegRows::Read(bytes, FittedSize(*header, fit), start, row);
  if (!isRead) return std::nullopt;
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
