#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/surface.h"

namespace Korrelo {

// A picture made of pixels. Copies share the pixels and the name.
class Texture {
 public:
  // Larger pictures are refused before they are decoded.
  static constexpr int kMaxSide = 4096;
  // Far above what a real picture of kMaxSide needs.
  static constexpr std::size_t kMaxFileBytes = 8 << 20;

  // No texture: tests false.
  Texture() = default;
  explicit Texture(Bitmap bitmap);
  static Texture Solid(IVec2 size, Color color);
  // From the bytes of a PNG or JPEG file; no texture when they are anything else, or more than
  // kMaxFileBytes. A picture larger than `fit` (in pixels, when given) is made as large as fits in
  // it, keeping its shape, and is read a row at a time. A large one that its decoder must hold
  // whole (an interlaced PNG, a progressive JPEG) is decoded while no other is, so that workers
  // cannot hold several together. For a worker.
  static Texture Decode(std::string_view bytes, IVec2 fit = {});

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Texture&) const = default;

  const std::string& Name() const;
  void SetName(std::string name) const;

  IVec2 Size() const { return Pixels().size; }
  const Bitmap& Pixels() const;
  // Counted from the top left. Clear outside the texture.
  Color PixelAt(IVec2 position) const;
  // The bytes of a PNG file; none for a texture without pixels.
  std::string EncodePng() const;

  // Uploaded on first use.
  const SurfaceTexture* On(Surface& surface) const;
  // For a texture that is only drawn: once uploaded, its pixels are freed, and it has only its
  // size and the uploaded copy.
  void FreePixelsWhenUploaded() const;

 private:
  struct Data;
  std::shared_ptr<Data> _data;
};

}  // namespace Korrelo
