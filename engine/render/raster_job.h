#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/workers.h"
#include "platform/device/patches.h"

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

// One picture being turned into pixels.
class RasterJob : public WorkerJob {
 public:
  // `density` is in pixels to the source's pixel.
  static std::shared_ptr<RasterJob> Start(PictureSource source, float density);
  static int StartedCount();

  RasterJob(PictureSource source, float density);

  // The results, once it is done. The area is the part of the picture (0..1 from the top left) that
  // the bitmap covers: clear margins are cut off, and a rim reaches beyond.
  Bitmap bitmap;
  // Found here, so that the upload need not.
  Patches patches;
  Rect area;
  std::string failure;

 private:
  void Work() override;
  void Rasterise();

  const PictureSource _source;
  const float _density;
};

}  // namespace Korrelo
