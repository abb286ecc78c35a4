#include "engine/render/raster_job.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bitmaps.h"
#include "engine/render/looks.h"
#include "engine/render/svg_file.h"
#include "platform/base/heap.h"

namespace Korrelo {
namespace {

int startedCount = 0;

}  // namespace

std::shared_ptr<RasterJob> RasterJob::Start(PictureSource source, float density) {
  ++startedCount;
  auto job = std::make_shared<RasterJob>(std::move(source), density);
  // A texture may own part of the surface, so only the main thread may be left holding it.
  if (!job->_source.texture) {
    Queue(job);
  } else {
    job->Finish();
  }
  return job;
}

int RasterJob::StartedCount() { return startedCount; }

RasterJob::RasterJob(PictureSource source, float density)
    : _source(std::move(source)), _density(density) {}

void RasterJob::Work() {
  try {
    Rasterise();
  } catch (const std::exception& error) {
    failure = error.what();
  }
}

void RasterJob::Rasterise() {
  const Vec2 exact = _source.box.Size() * _density;
  const IVec2 size{std::max(std::lround(exact.x), 1L), std::max(std::lround(exact.y), 1L)};
  bitmap = _source.texture ? Bitmaps::Resized(_source.texture.Pixels(), size)
                           : SvgFile::Open(_source.path).Render(_source.id, _source.box, size);
  const int margin = ApplyLook(bitmap, _source.look, _density);
  const IVec2 origin = Bitmaps::Trim(bitmap) - margin;
  area = {Vec2(origin) / Vec2(size), Vec2(origin + bitmap.size) / Vec2(size)};
  patches = Patches::Of(bitmap);
  // For the copy that a software graphics driver will make, in the middle of a frame.
  Heap::Warm(bitmap.pixels.size() * sizeof(std::uint32_t));
}

}  // namespace Korrelo
