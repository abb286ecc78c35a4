#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "platform/device/surface.h"

namespace Korrelo {

class Texture;
struct Raster;

// The edges of a picture that keep their size when it is stretched, in its own SVG pixels.
struct SliceBorders {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
  // How long one of those pixels is in the space of the rectangle drawn.
  float scale = 1;
};

// The part of a picture that a progress bar or a dial shows.
struct Fill {
  enum class From { Left, Right, Bottom, Top, Clockwise, CounterClockwise };
  // The two turning ones start at twelve o'clock.
  From from = From::Left;
  float amount = 1;
};

struct CornerRadii {
  float topLeft = 0;
  float topRight = 0;
  float bottomRight = 0;
  float bottomLeft = 0;
};

struct MeshVertex {
  Vec2 position;
  Vec2 uv;  // 0..1 from the top left of the picture.
  Color color;
};

// How a picture may move on the screen, which decides how much of it must be rasterised.
enum class Motion {
  Any,
  // Such as a backdrop: only the part on the screen is needed.
  None,
  // Such as a strip of a landscape that scrolls: its whole height, of the columns on the screen.
  UpAndDown,
};

// What drawables paint with. `place` maps a call's own coordinates (y up) into the drawable's
// space: the world, or for an overlay the screen's pixels from the bottom left. What is off screen
// or clear costs nothing, and calls that share a picture reach the surface together.
class Painter {
 public:
  enum class Quality {
    // For a frame among many: a picture whose size is changing is stretched meanwhile.
    Smooth,
    // For a capture: waits until every picture is sharp.
    Exact,
  };

  Painter(Surface& surface, IVec2 screenSize, Quality quality);

  // At its own size in units, with its pivot at the origin.
  void Draw(const Sprite& sprite, const Affine& place, Color tint = kWhite);

  // These cover a rectangle. Without a sprite they paint the plain tint.
  void DrawStretched(const Sprite& sprite, const Rect& rect, const Affine& place, Color tint);
  void DrawSliced(const Sprite& sprite, const Rect& rect, const SliceBorders& borders,
                  const Affine& place, Color tint);
  void DrawFilled(const Sprite& sprite, const Rect& rect, Fill fill, const Affine& place,
                  Color tint);
  void DrawRounded(const Sprite& sprite, const Rect& rect, CornerRadii radii, const Affine& place,
                   Color tint);

  // Three indices to a triangle. Without a sprite they take their vertices' colours.
  void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices,
                std::span<const int> indices, const Affine& place, Color tint = kWhite);
  // For pixels that the caller made at the size shown, such as text. When they match the screen's
  // one to one they are moved onto its grid, and stay crisp.
  void DrawTexture(const Texture& texture, const Rect& rect, const Affine& place,
                   Color tint = kWhite);

  // Like DrawStretched, for a picture that moves no more than this. What lies off the screen then
  // need not be rasterised; if it moves all the same, its frame waits for the whole.
  void DrawStill(const Sprite& sprite, const Rect& rect, const Affine& place, Color tint,
                 Motion motion);

  // Has a worker rasterise what Draw would need for this later.
  void Prepare(const Sprite& sprite, const Affine& place);
  // Likewise for DrawStill.
  void PrepareStill(const Sprite& sprite, const Rect& rect, const Affine& place, Motion motion);

  // Until the matching pop, only what lies in this and every earlier rectangle is painted. The
  // rectangle is in the drawable's space.
  void PushClip(const Rect& rect);
  void PopClip();

  // How many screen pixels one unit of a call's coordinates covers, along its longer axis.
  float PixelsPerUnit(const Affine& place = {}) const;
  bool IsVisible(const Rect& rect, const Affine& place = {}) const;
  Quality GetQuality() const { return _quality; }

  // For the frame's loop: what comes next is in this space, and is not clipped.
  void SetSpace(const Affine& toScreen);
  void Flush();

 private:
  void DrawStretchedSeen(const Sprite& sprite, const Rect& rect, const Affine& place, Color tint,
                         Motion motion);
  // The part of a picture covering `rect` that the screen may show, 0..1 from its top left.
  Rect SeenPart(const Rect& rect, const Affine& place, Motion motion) const;
  const Raster* RasterFor(const Sprite& sprite, float density, const Rect& seen);
  const Raster* RasterToCover(const Sprite& sprite, Vec2 size, const Affine& place,
                              const Rect& seen);
  void AddBox(const Raster* raster, const Rect& rect, const Rect& uv, const Affine& place,
              Color tint);
  void AddPolygon(const Raster* raster, std::span<const MeshVertex> corners, const Affine& place,
                  Color tint);
  void AddToBatch(const SurfaceTexture* texture, std::span<const Vertex> corners);
  void ApplyClip();

  Surface& _surface;
  Quality _quality;
  Affine _flip;
  Affine _toSurface;
  // In the surface's pixels. The first is the whole screen.
  std::vector<Rect> _clips;

  const SurfaceTexture* _batchTexture = nullptr;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Vertex> _polygon;
  // Sprites that may be temporaries, whose textures the batch must not outlive.
  std::vector<Sprite> _held;
};

}  // namespace Korrelo
