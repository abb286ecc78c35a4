#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace Korrelo {

// Rows from the top; each pixel is 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
  IVec2 size;
  std::vector<std::uint32_t> pixels;
};

struct Patches;

// A bitmap that a surface has taken in. It may outlive the surface.
class SurfaceTexture {
 public:
  virtual ~SurfaceTexture() = default;
};

struct Vertex {
  Vec2 position;  // Pixels from the top left of the screen.
  Color color;
  Vec2 uv;  // 0..1 from the top left of the texture.
};

// What the screen's picture is drawn on.
class Surface {
 public:
  virtual ~Surface() = default;

  // The patches are the bitmap's, when a worker has found them already.
  virtual std::unique_ptr<SurfaceTexture> Upload(const Bitmap& bitmap, const Patches* patches) = 0;
  // Frees what it keeps of textures that were let go, to take in bitmaps of their size again.
  virtual void ReleaseSpares() {}
  // A bitmap of this size is on its way: what it needs may be made ahead, in another frame.
  virtual void Expect(IVec2 /*size*/) {}

  virtual void Begin(Color background) = 0;
  // In pixels from the top left; nothing draws everywhere again.
  virtual void SetClip(std::optional<Rect> clip) = 0;
  // Without a texture the triangles take their vertices' colours.
  virtual void DrawTriangles(const SurfaceTexture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices) = 0;
  // What has been drawn since Begin.
  virtual Bitmap ReadPixels() = 0;
  virtual void Present() = 0;
};

// Takes everything and draws nothing, for a run that needs no picture.
class BlankSurface : public Surface {
 public:
  std::unique_ptr<SurfaceTexture> Upload(const Bitmap&, const Patches*) override {
    return std::make_unique<SurfaceTexture>();
  }
  void Begin(Color) override {}
  void SetClip(std::optional<Rect>) override {}
  void DrawTriangles(const SurfaceTexture*, std::span<const Vertex>,
                     std::span<const int>) override {}
  Bitmap ReadPixels() override { return {}; }
  void Present() override {}
};

}  // namespace Korrelo
