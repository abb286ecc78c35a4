/*
 * Draws every active and enabled drawable, for a frame or a capture, and keeps the pictures'
 * rasters in step. One Stage, made on first use, holds the state between calls: its Draw opens the
 * frame in Picture, sorts the drawables, paints them, flushes and lets Picture tidy up. A frame
 * then presents the surface, while a capture reads its pixels. Unloading a scene only leaves marks
 * that later draws act on.
 */
#include "engine/render/rendering.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/svg_file.h"
#include "engine/scene/scenes.h"
#include "platform/base/heap.h"
#include "platform/device/device.h"
#include "platform/device/window.h"

namespace Korrelo::Rendering {
namespace {

// A window being resized, or a zooming camera, must rest this long before all is prepared anew.
constexpr int kFramesToSettle = 10;

class Stage : public Tracked {
 public:
  Stage() {
    Scenes::unloading.Subscribe(*this, [this](Scene&) {
      ReleaseUnused();
      _releasesSpares = true;
    });
  }

  void ReleaseUnused() {
    Picture::DropUnused();
    // The next Smooth frame then prepares every drawable again, which marks the rasters they need
    // as used before EndFrame drops the idle ones.
    _preparedUpTo = 0;
  }

  Surface& Draw(Painter::Quality quality) {
    Window& window = *TheDevice().window;
    Surface& surface = window.GetSurface();
    Painter painter(surface, window.ScreenSize(), quality);
    _view = Camera::MainView();
    // Comes before any preparing or painting, since it advances the frame number that rasters are
    // stamped with when used.
    Picture::BeginFrame(_view.yAxis.y / kPixelsPerUnit);

    SortShown();
    if (quality == Painter::Quality::Smooth) PrepareWhatIsNew(painter);

    const Camera* camera = Camera::Main();
    surface.Begin(camera ? camera->Background() : kWhite);
    for (const auto& [order, drawable] : _shown) {
      Enter(painter, *drawable);
      // Needs no matching pop: the clip is in the space just entered, and SetSpace for the next
      // drawable starts unclipped.
      if (drawable->Clip()) painter.PushClip(*drawable->Clip());
      Guarded("Drawing", [&] { drawable->Paint(painter); });
    }
    painter.Flush();
    Picture::EndFrame(surface, !Scenes::IsLoading());
    if (std::exchange(_releasesSpares, false)) surface.ReleaseSpares();
    return surface;
  }

 private:
  void Enter(Painter& painter, const Drawable& drawable) const {
    painter.SetSpace(drawable.IsOverlay() ? Affine() : _view);
  }

  void SortShown() {
    _shown.clear();
    for (Drawable* drawable : Drawable::All()) {
      if (drawable->IsActiveAndEnabled()) _shown.emplace_back(drawable->GetDrawOrder(), drawable);
    }
    std::ranges::sort(_shown, [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  void PrepareWhatIsNew(Painter& painter) {
    const float scale = _view.yAxis.y;
    const bool isAtRest = std::exchange(_lastScale, scale) == scale;
    // Counts only frames that repeat a scale other than the prepared one. After a zoom from 1 to
    // 2, the first frame at 2 gives 0 and the tenth repeat gives 10, which starts all anew; going
    // back to 1 earlier resets it.
    _framesAtNewScale = isAtRest && scale != _preparedScale ? _framesAtNewScale + 1 : 0;
    if (_framesAtNewScale == kFramesToSettle) _preparedUpTo = 0;
    if (_preparedUpTo == 0) {
      _preparedScale = scale;
      Picture::ForgetPreparations();
    }

    const std::vector<Drawable*>& all = Drawable::All();
    // What is shown now goes first in the workers' queue.
    for (const bool shown : {true, false}) {
      // Walks back from the newest and stops at the first one already prepared, so the list must
      // be in ascending order of serial.
      for (auto i = all.size(); i > 0 && all[i - 1]->Serial() >= _preparedUpTo; --i) {
        Drawable& drawable = *all[i - 1];
        if (drawable.IsActiveAndEnabled() != shown) continue;
        Enter(painter, drawable);
        Guarded("Preparing to draw", [&] { drawable.Prepare(painter); });
      }
    }
    if (!all.empty()) _preparedUpTo = all.back()->Serial() + 1;
    Picture::PrepareNewcomers();
  }

  Affine _view;
  std::vector<std::pair<DrawOrder, Drawable*>> _shown;
  // Drawables of this serial and later have not been prepared.
  std::uint64_t _preparedUpTo = 0;
  float _lastScale = 0;
  float _preparedScale = 0;
  int _framesAtNewScale = 0;
  // What the last scene let go is not kept for the next.
  bool _releasesSpares = false;
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

}  // namespace

void DrawFrame() { TheStage().Draw(Painter::Quality::Smooth).Present(); }

// A raster is under way until it is uploaded, which happens while drawing, so whoever waits for
// this must keep drawing frames.
bool ArePicturesReady() { return !Picture::IsAnyUnderWay(); }

Texture Capture() { return Texture(TheStage().Draw(Painter::Quality::Exact).ReadPixels()); }

void ReleaseUnused() { TheStage().ReleaseUnused(); }

void TidyAfterLoad() {
  SvgFile::Close();
  Heap::Trim();
}

// The first number only grows; the second counts uploaded rasters still kept.
Statistics GetStatistics() { return {RasterJob::StartedCount(), Picture::RasterBytes()}; }

}  // namespace Korrelo::Rendering
