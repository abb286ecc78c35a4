#include "engine/render/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include <glm/common.hpp>

#include "engine/render/measured_ahead.h"
#include "engine/render/svg_file.h"
#include "platform/base/assets.h"
#include "platform/base/faults.h"
#include "platform/base/heap.h"
#include "platform/device/device.h"

namespace Korrelo {
namespace {

// A raster looks sharp from a little under the density shown to well over it.
constexpr float kLeastFit = 0.96f;
constexpr float kMostFit = 1.6f;
// A growing picture is redone when it is stretched this far, and then this much larger than needed.
constexpr float kGrowthStep = 1.35f;
constexpr int kFramesToSettle = 6;
constexpr int kFramesToKeepUnused = 600;
// Such as the pieces of a game's past rounds.
constexpr int kFramesToKeepUnusedOnceDrawn = 1800;
constexpr std::size_t kDroppedBytesToHandBack = 1 << 20;

constexpr float kMaxSide = 8000;
constexpr float kMaxPixels = 24e6f;

// Only a picture of more pixels than this is rasterised in part, and only when that saves a
// quarter of them.
constexpr float kLeastPixelsInPart = 1e6f;
constexpr float kMostOfWholeInPart = 0.75f;
// A part reaches this far beyond what is seen, for the smoothing at its edges.
constexpr float kPartMargin = 1.0f / 64;

bool Covers(const Rect& window, const Rect& seen) {
  return seen.IsEmpty() || window.Intersection(seen) == seen;
}

struct Cache {
  std::map<std::tuple<std::string, std::string, Look>, std::shared_ptr<Picture>, std::less<>> files;
  std::vector<std::shared_ptr<Picture>> newcomers;
  std::vector<std::weak_ptr<Picture>> withRasters;
  int frame = 0;
  int round = 0;
  float usualDensity = 1;
  bool dropUnused = false;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::shared_ptr<Picture> Picture::Find(std::string_view path, std::string_view id, Look look) {
  Cache& cache = TheCache();
  auto entry = cache.files.find(std::tuple(path, id, look));
  if (entry == cache.files.end()) {
    const PictureSource source{.path = std::string(path), .id = std::string(id), .look = look};
    const std::tuple key(source.path, source.id, look);
    entry = cache.files.emplace(key, std::make_shared<Picture>(source)).first;
  }
  const std::shared_ptr<Picture>& picture = entry->second;
  // A table of constants is made before the run begins, and must not slow down its start.
  if (TheDevice().window) {
    picture->Measure();
    if (!std::exchange(picture->_newcomer, true)) cache.newcomers.push_back(picture);
  }
  return picture;
}

Picture::Picture(PictureSource source) : _source(std::move(source)) {
  if (_source.texture) {
    _name = _source.texture.Name();
    _source.box = {{0, 0}, Vec2(_source.texture.Size())};
    _measured = true;
    _broken = _source.box.IsEmpty();
  } else {
    _name = _source.id.empty() ? Assets::NameOf(_source.path) : _source.id;
    _source.box = {{0, 0}, Vec2(kPixelsPerUnit)};
  }
  _pivot = _source.box.Center();
}

const Rect& Picture::Box() {
  Measure();
  return _source.box;
}

Vec2 Picture::Pivot() {
  Measure();
  return _pivot;
}

std::shared_ptr<Picture> Picture::InLook(Look look) {
  if (look == _source.look) return shared_from_this();
  if (!_source.texture) return Find(_source.path, _source.id, look);
  return std::make_shared<Picture>(PictureSource{.texture = _source.texture, .look = look});
}

void Picture::Measure() {
  if (std::exchange(_measured, true)) return;
  // Where frames are drawn, a worker will parse the whole file and find what is wrong with it.
  const bool mayPeek = TheCache().frame > 0 && _source.id.empty();
  if (const auto peeked = mayPeek ? SvgFile::Peek(_source.path) : std::nullopt) {
    _source.box = {{0, 0}, peeked->size};
    _pivot = peeked->pivot.value_or(_source.box.Center());
    return;
  }
  if (const auto ahead = MeasuredAhead::Take(_source.path, _source.id)) {
    _source.box = ahead->box;
    _pivot = ahead->pivot;
    return;
  }
  const SvgFile* file = nullptr;
  try {
    file = &SvgFile::Open(_source.path);
    _source.box = file->BoxOf(_source.id);
    _pivot = file->PivotOf(_source.id).value_or(_source.box.Center());
  } catch (const std::runtime_error& error) {
    Fail((file ? "#" + _source.id + ": " : "") + error.what());
  }
}

// The text names neither look nor, for a bad file, element: all of them together are one fault.
void Picture::Fail(std::string_view reason) {
  _broken = true;
  ReportFaultOnce("The picture " + _source.path + " cannot be drawn: " + std::string(reason));
}

float Picture::Limited(float density) const {
  const Vec2 size = _source.box.Size();
  const float longest = std::max(size.x, size.y);
  const float most = std::min(kMaxSide / longest, std::sqrt(kMaxPixels / (size.x * size.y)));
  return std::min({std::max(density, 4 / longest), most, _source.texture ? 1 : most});
}

Rect Picture::WindowFor(const Rect& seen, float density) const {
  // As many as the whole would have: the part's pixels are some of the whole's.
  const Vec2 pixels = glm::max(glm::round(_source.box.Size() * density), Vec2(1));
  if (_wholeOnly || _source.texture || _source.look != Look::Plain || seen.IsEmpty() ||
      pixels.x * pixels.y < kLeastPixelsInPart) {
    return kWholePicture;
  }
  const Rect grown = seen.Grown(kPartMargin);
  const Rect window =
      Rect{glm::floor(grown.min * pixels) / pixels, glm::ceil(grown.max * pixels) / pixels}
          .Intersection(kWholePicture);
  const Vec2 size = window.Size();
  return size.x * size.y > kMostOfWholeInPart ? kWholePicture : window;
}

Raster* Picture::Fitting(float density, const Rect& seen) {
  Raster* best = nullptr;
  for (Raster& raster : _rasters) {
    if (raster.density < density * kLeastFit || raster.density > density * kMostFit) continue;
    if (!Covers(raster.window, seen)) continue;
    if (!best || raster.density < best->density) best = &raster;
  }
  return best;
}

// Too many pixels look better than too few, and all that is seen better than either.
Raster* Picture::Nearest(float density, bool readyOnly, const Rect& seen) {
  const auto error = [&](const Raster& raster) {
    const float ratio = raster.density / density;
    const float missing = Covers(raster.window, seen) ? 0 : 1000;
    return missing + (ratio >= kLeastFit ? ratio : kMostFit / (ratio * ratio));
  };
  Raster* best = nullptr;
  for (Raster& raster : _rasters) {
    if (readyOnly && raster.job) continue;
    if (!best || error(raster) < error(*best)) best = &raster;
  }
  return best;
}

Raster& Picture::Start(float density, const Rect& window) {
  if (_rasters.empty()) TheCache().withRasters.push_back(weak_from_this());
  density = Limited(density);
  PictureSource part = _source;
  part.box = {_source.box.min + window.min * _source.box.Size(),
              _source.box.min + window.max * _source.box.Size()};
  const Vec2 pixels = glm::round(part.box.Size() * density);
  _rasters.push_back({.density = density,
                      .job = RasterJob::Start(std::move(part), density),
                      .window = window,
                      .expectedSize = glm::max(IVec2(pixels), IVec2(1)),
                      .lastUsed = TheCache().frame});
  return _rasters.back();
}

void Picture::Upload(Raster& raster, Surface& surface) {
  if (!raster.job) return;
  const std::shared_ptr<RasterJob> job = std::exchange(raster.job, nullptr);
  job->Finish();
  if (!job->failure.empty()) return Fail(job->failure);
  raster.texture = surface.Upload(job->bitmap, &job->patches);
  const Rect& window = raster.window;
  raster.area = {window.min + job->area.min * window.Size(),
                 window.min + job->area.max * window.Size()};
  raster.bytes = job->bitmap.pixels.size() * sizeof(std::uint32_t);
}

bool Picture::HasSettled(float density) {
  const int frame = TheCache().frame;
  std::erase_if(_wishes, [&](const Wish& wish) { return wish.last < frame - 1; });
  for (Wish& wish : _wishes) {
    if (std::abs(density / wish.density - 1) > 0.01f) continue;
    wish.last = frame;
    return frame - wish.since >= kFramesToSettle;
  }
  _wishes.push_back({density, frame, frame});
  return false;
}

void Picture::Prepare(float density, const Rect& seen) {
  Measure();
  if (_broken) return;
  Raster* raster = Fitting(Limited(density), seen);
  if (!raster) raster = &Start(density, WindowFor(seen, Limited(density)));
  raster->preparedIn = TheCache().round;
  raster->lastUsed = TheCache().frame;
}

const Raster* Picture::RasterFor(float density, bool exact, Surface& surface, const Rect& seen) {
  Measure();
  if (_broken) return nullptr;
  density = Limited(density);

  Raster* raster = Fitting(density, seen);
  // What was thought to stay where it is has moved: there would be a hole.
  if (!raster && Fitting(density, {})) {
    _wholeOnly = true;
    exact = true;
  }
  if (!raster && exact) raster = &Start(density, WindowFor(seen, density));
  Raster* const fitting = raster;
  if (!raster) {
    const auto isEnough = [&](const Raster& r) { return r.density * kGrowthStep >= density; };
    const auto start = [&](float at) { Start(at, WindowFor(seen, Limited(at))); };
    if (_rasters.empty()) {
      // Something small that is seen for the first time is most likely growing.
      start(std::max(density, UsualDensity()));
    } else if (HasSettled(density)) {
      start(density);
    } else if (std::ranges::none_of(_rasters, isEnough)) {
      start(density * kGrowthStep);
    }
  }
  if (!exact && (!raster || raster->job)) {
    raster = Nearest(density, /*readyOnly=*/true, seen);
    if (!raster) raster = Nearest(density, /*readyOnly=*/false, seen);
  }

  Upload(*raster, surface);
  raster->lastUsed = TheCache().frame;
  // Not for standing in, stretched, until the one that fits is ready.
  if (raster == fitting) raster->drawn = true;
  return _broken ? nullptr : raster;
}

std::size_t Picture::Tidy(Surface& surface, bool tellsAhead) {
  const Cache& cache = TheCache();
  // The cache and the caller are the two holders of a file's picture that no sprite refers to.
  const bool isHeld = _source.texture || weak_from_this().use_count() > 2;
  std::size_t dropped = 0;
  std::erase_if(_rasters, [&](const Raster& raster) {
    const int idle = cache.frame - raster.lastUsed;
    bool drops = idle > 0;
    if (!cache.dropUnused) {
      // One made ahead of need, while another of the picture is what is drawn, has served.
      const bool isPassedOver =
          !raster.drawn && std::ranges::any_of(_rasters, [&](const Raster& other) {
            return other.drawn && other.lastUsed > raster.lastUsed;
          });
      const bool isPrepared = raster.preparedIn == cache.round && !isPassedOver;
      const bool isNeeded = isHeld && (isPrepared || _rasters.size() == 1) &&
                            !(raster.drawn && idle > kFramesToKeepUnusedOnceDrawn);
      drops = idle > kFramesToKeepUnused && !isNeeded;
    }
    if (drops) dropped += raster.bytes;
    return drops;
  });
  for (Raster& raster : _rasters) {
    if (raster.job && raster.job->IsDone()) Upload(raster, surface);
    // Only a part is sure to keep its size: it is cut from a backdrop or the like, which has no
    // clear margins to cut off.
    const bool isPart = raster.window != kWholePicture;
    if (raster.job && isPart && tellsAhead && !std::exchange(raster.isExpected, true)) {
      surface.Expect(raster.expectedSize);
    }
  }
  return dropped;
}

void Picture::BeginFrame(float usualDensity) {
  ++TheCache().frame;
  TheCache().usualDensity = usualDensity;
}

void Picture::EndFrame(Surface& surface, bool tellsAhead) {
  std::size_t dropped = 0;
  std::erase_if(TheCache().withRasters, [&](const std::weak_ptr<Picture>& entry) {
    const std::shared_ptr<Picture> picture = entry.lock();
    if (picture) dropped += picture->Tidy(surface, tellsAhead);
    return !picture || picture->_rasters.empty();
  });
  // A driver that draws in software keeps textures in the heap, which does not give back by itself
  // what lies between blocks in use.
  if (dropped >= kDroppedBytesToHandBack) Heap::Trim();
  TheCache().dropUnused = false;
}

void Picture::PrepareNewcomers() {
  for (const auto& picture : std::exchange(TheCache().newcomers, {})) {
    picture->_newcomer = false;
    // The cache and this list are two of its holders.
    if (picture.use_count() <= 2) continue;
    if (picture->_rasters.empty()) picture->Prepare(UsualDensity());
    if (Raster* kept = picture->Nearest(UsualDensity(), /*readyOnly=*/false, kWholePicture)) {
      kept->lastUsed = TheCache().frame;
    }
  }
}

void Picture::ForgetPreparations() { ++TheCache().round; }

void Picture::DropUnused() { TheCache().dropUnused = true; }

float Picture::UsualDensity() { return TheCache().usualDensity; }

bool Picture::IsAnyUnderWay() {
  return std::ranges::any_of(TheCache().withRasters, [](const auto& entry) {
    const std::shared_ptr<Picture> picture = entry.lock();
    return picture && std::ranges::any_of(picture->_rasters, [](auto& r) { return !!r.job; });
  });
}

std::size_t Picture::RasterBytes() {
  std::size_t bytes = 0;
  for (const auto& entry : TheCache().withRasters) {
    const std::shared_ptr<Picture> picture = entry.lock();
    if (!picture) continue;
    for (const Raster& raster : picture->_rasters) bytes += raster.bytes;
  }
  return bytes;
}

}  // namespace Korrelo
