#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/raster_job.h"

namespace Korrelo {

// A picture's pixels at one density: so many to each pixel of its source.
struct Raster {
  float density = 0;
  // Set until the pixels have been made and uploaded.
  std::shared_ptr<RasterJob> job;
  std::unique_ptr<SurfaceTexture> texture;
  // The part of the picture that the texture covers, 0..1 from the top left.
  Rect area;
  std::size_t bytes = 0;
  int lastUsed = 0;
  // Made ahead of need in this round of preparing, and kept although unused until the next.
  int preparedIn = -1;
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

  // Starts on a raster for this density unless there is one.
  void Prepare(float density);
  // The best raster to draw with; null for a broken picture. Waits only when there is none at all,
  // or when it must be `exact`.
  const Raster* RasterFor(float density, bool exact, Surface& surface);

  // A frame's housekeeping, around its drawing. `usualDensity` is that of a sprite of scale 1.
  static void BeginFrame(float usualDensity);
  static void EndFrame(Surface& surface);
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
  Raster* Fitting(float density);
  Raster* Nearest(float density, bool readyOnly);
  Raster& Start(float density);
  void Upload(Raster& raster, Surface& surface);
  bool HasSettled(float density);
  void Tidy(Surface& surface);

  PictureSource _source;
  std::string _name;
  Vec2 _pivot;
  bool _measured = false;
  bool _broken = false;
  bool _newcomer = false;
  std::vector<Raster> _rasters;
  std::vector<Wish> _wishes;
};

}  // namespace Korrelo
