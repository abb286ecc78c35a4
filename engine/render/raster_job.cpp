#include "engine/render/raster_job.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/render/bitmaps.h"
#include "engine/render/looks.h"
#include "engine/render/svg_file.h"
#include "platform/base/heap.h"

namespace Korrelo {
namespace {

int startedCount = 0;

// The queue does not keep a job alive, so the work for a scene that has gone is skipped.
class Workers {
 public:
  Workers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) {
      _threads.emplace_back([this](std::stop_token stop) {
        while (const auto job = Take(stop)) {
          job->Finish();
          if (IsQueueEmpty()) SvgFile::Close();
        }
      });
    }
  }

  void Add(std::weak_ptr<RasterJob> job) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(job));
    _added.notify_one();
  }

 private:
  bool IsQueueEmpty() {
    const std::lock_guard lock(_mutex);
    return _queue.empty();
  }

  std::shared_ptr<RasterJob> Take(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_added.wait(lock, stop, [&] { return !_queue.empty(); }) && !stop.stop_requested()) {
      auto job = _queue.front().lock();
      _queue.pop_front();
      if (job) return job;
    }
    return nullptr;
  }

  std::mutex _mutex;
  std::condition_variable_any _added;
  std::deque<std::weak_ptr<RasterJob>> _queue;
  std::vector<std::jthread> _threads;
};

}  // namespace

std::shared_ptr<RasterJob> RasterJob::Start(PictureSource source, float density) {
  static Workers workers;
  ++startedCount;
  auto job = std::make_shared<RasterJob>(std::move(source), density);
  // A texture may own part of the surface, so only the main thread may be left holding it.
  if (!job->_source.texture) {
    workers.Add(job);
  } else {
    job->Finish();
  }
  return job;
}

int RasterJob::StartedCount() { return startedCount; }

RasterJob::RasterJob(PictureSource source, float density)
    : _source(std::move(source)), _density(density) {}

void RasterJob::Finish() {
  std::call_once(_once, [this] {
    try {
      Rasterise();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    _done = true;
  });
}

void RasterJob::Rasterise() {
  const Vec2 exact = _source.box.Size() * _density;
  const IVec2 size{std::max(std::lround(exact.x), 1L), std::max(std::lround(exact.y), 1L)};
  bitmap = _source.texture ? Bitmaps::Resized(_source.texture.Pixels(), size)
                           : SvgFile::Open(_source.path).Render(_source.id, _source.box, size);
  const int margin = ApplyLook(bitmap, _source.look, _density);
  const IVec2 origin = Bitmaps::Trim(bitmap) - margin;
  area = {Vec2(origin) / Vec2(size), Vec2(origin + bitmap.size) / Vec2(size)};
  // For the copy that a software graphics driver will make, in the middle of a frame.
  Heap::Warm(bitmap.pixels.size() * sizeof(std::uint32_t));
}

}  // namespace Korrelo
