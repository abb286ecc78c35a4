#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/raster_job.h"

namespace Korrelo {

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// A picture's pixels at one density: so many to each pixel of its source.
struct Raster {
  float density = 0;
  // Set until the pixels have been made and uploaded.
  std::shared_ptr<RasterJob> job;
  std::unique_ptr<SurfaceTexture> texture;
  // The part of the picture that it was made of, and the part that its texture covers: both 0..1
  // from the top left.
  Rect window = kWholePicture;
  Rect area;
  // Of the bitmap, unless clear margins are cut off. The surface is told it once.
  IVec2 expectedSize;
  bool isExpected = false;
  std::size_t bytes = 0;
  int lastUsed = 0;
  // Made ahead of need in this round of preparing, and kept although unused until it has been drawn
  // and then long left unused, or until the next round.
  int preparedIn = -1;
  // At the density asked for.
  bool drawn = false;
};

// What sprites share: one source in one look, and its rasters. For the main thread.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  // The same file, element and look always give the same picture.
  static std::shared_ptr<Picture> Find(std::string_view path, std::string_view id, Look look);

  explicit Picture(PictureSource source);

  const std::string& Name() const { return _name; }
  Look GetLook() const { return _source.look; }
  // Both in the file's pixels from its top left.
  const Rect& Box();
  Vec2 Pivot();
  std::shared_ptr<Picture> InLook(Look look);

  // `seen` is the part of the picture (0..1 from the top left) that is on screen. All of it is
  // rasterised unless the picture is large, mostly off screen and never seen to move: then only
  // the part seen, and the whole once that is not enough.

  // Starts on a raster for this density unless there is one.
  void Prepare(float density, const Rect& seen = kWholePicture);
  // The best raster to draw with; null for a broken picture. Waits only when there is none at all,
  // when it must be `exact`, or when the picture has moved beyond its raster.
  const Raster* RasterFor(float density, bool exact, Surface& surface,
                          const Rect& seen = kWholePicture);

  // A frame's housekeeping, around its drawing. `usualDensity` is that of a sprite of scale 1.
  static void BeginFrame(float usualDensity);
  // Outside a load, the surface is told what large bitmaps are on their way.
  static void EndFrame(Surface& surface, bool tellsAhead);
  // Prepares the sprites made since last time that no drawable has named: those that a game holds
  // ready in its fields.
  static void PrepareNewcomers();
  // What was prepared so far may go when it has long been unused.
  static void ForgetPreparations();
  // At the end of this frame, drops every raster that it has neither drawn nor prepared.
  static void DropUnused();
  static float UsualDensity();
  static bool IsAnyUnderWay();
  static std::size_t RasterBytes();

 private:
  // A density that was asked for in consecutive frames, and has no raster of its own.
  struct Wish {
    float density;
    int since;
    int last;
  };

  void Measure();
  void Fail(std::string_view reason);
  float Limited(float density) const;
  Rect WindowFor(const Rect& seen, float density) const;
  Raster* Fitting(float density, const Rect& seen);
  Raster* Nearest(float density, bool readyOnly, const Rect& seen);
  Raster& Start(float density, const Rect& window);
  void Upload(Raster& raster, Surface& surface);
  bool HasSettled(float density);
  // Gives the bytes of the rasters that it dropped.
  std::size_t Tidy(Surface& surface, bool tellsAhead);

  PictureSource _source;
  std::string _name;
  Vec2 _pivot;
  bool _measured = false;
  bool _broken = false;
  bool _newcomer = false;
  // Once it has moved beyond a raster of part of it.
  bool _wholeOnly = false;
  std::vector<Raster> _rasters;
  std::vector<Wish> _wishes;
};

}  // namespace Korrelo
