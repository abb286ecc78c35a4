#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Korrelo {

// What a picture is made from: a texture, or else an SVG file or one element of it.
struct PictureSource {
  std::string path;
  std::string id;
  Texture texture;
  Look look = Look::Plain;
  // The part of the file that it shows, in pixels from the top left.
  Rect box;
};

// One picture being turned into pixels, by a worker thread or by whoever needs it first.
class RasterJob {
 public:
  // `density` is in pixels to the source's pixel.
  static std::shared_ptr<RasterJob> Start(PictureSource source, float density);
  static int StartedCount();

  RasterJob(PictureSource source, float density);

  bool IsDone() const { return _done; }
  // Does the work, or waits for the thread that is at it.
  void Finish();

  // The results, once it is done. The area is the part of the picture (0..1 from the top left) that
  // the bitmap covers: clear margins are cut off, and a rim reaches beyond.
  Bitmap bitmap;
  Rect area;
  std::string failure;

 private:
  void Rasterise();

  const PictureSource _source;
  const float _density;
  std::once_flag _once;
  std::atomic<bool> _done = false;
};

}  // namespace Korrelo
