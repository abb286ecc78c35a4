/*
 * Fits the outermost canvas to the screen, paints its graphics and finds the ones under a touch.
 * FitToScreen takes the scale from CanvasScaler and sets the placement that painting and touching
 * then rely on. Paint and Cast both get their graphics from GraphicsPaintedBy, along with the
 * clip, alpha and raycaster that surround them, so hits are ranked in the order of painting.
 * Screen points become world positions through the inverse of View.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/roster.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/surroundings.h"

namespace Korrelo {
namespace {

// A graphic that its masks hide whole is not there to touch: a button slid out of sight takes no
// tap on the line where it meets its mask. A clear one that is shown is, as a catcher must be.
bool IsHidden(const PlacedGraphic& placed, const Affine& place) {
  const auto& [graphic, around] = placed;
  return around.clip &&
         around.clip->Intersection(place.Apply(graphic->GetRect().LocalRect())).IsEmpty();
}

bool IsUnder(const PlacedGraphic& placed, Vec2 worldPoint) {
  const auto& [graphic, around] = placed;
  if (!graphic->raycastTarget || !around.takesInput) return false;
  if (around.clip && !around.clip->Contains(worldPoint)) return false;
  const Affine& place = graphic->Object().LocalToWorld();
  if (IsHidden(placed, place)) return false;
  const Rect area = graphic->GetRect().LocalRect().Grown(graphic->touchMargin);
  // The touch margin is in the graphic's own units, so the point is brought into its space. A
  // graphic scaled to 0 has no inverse and takes no touch.
  return place.IsInvertible() && area.Contains(place.Inverse().Apply(worldPoint));
}

}  // namespace

Canvas::Canvas(int order, CanvasMode mode) : Drawable(order), _mode(mode) {}

void Canvas::OnAttach() {
  _rect = Object().Get<UiRect>();
  if (!_rect) {
    _rect = Object().Add<UiRect>();
    _rect->SetPlacement(Place::Stretch());
  }
}

void Canvas::OnEnable() {
  Roster<Canvas>::Add(*this);
  // Fitted at once, so that its size is right before the first layout step.
  FitToScreen();
}

void Canvas::OnDisable() { Roster<Canvas>::Remove(*this); }

void Canvas::SetMode(CanvasMode mode) {
  // On an inner canvas this is stored but has no effect while it stays inside another, since Mode
  // reads the outermost one's.
  _mode = mode;
  FitToScreen();
}

const Canvas& Canvas::Outermost() const {
  const Canvas* outer = Object().Parent() ? Over(*Object().Parent()) : nullptr;
  return outer ? outer->Outermost() : *this;
}

float Canvas::ScaleFactor() const {
  const auto* scaler = EnabledOn<CanvasScaler>(Outermost().Object());
  return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

Vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

Affine Canvas::View() const { return IsOverlay() ? Affine() : Camera::MainView(); }

void Canvas::FitToScreen() {
  if (&Outermost() != this) return;
  if (_rect->Size() != Size()) _rect->SetPlacement(Place::Centered({0, 0}, Size()));

  const SceneObject* parent = Object().Parent();
  // Leads from screen pixels to the parent's space, where the local position and scale are set. On
  // a 3840x2160 screen with the default scaler, an overlay canvas without a parent is 1920x1080
  // units, at (1920, 1080) with scale 2.
  const Affine fromScreen = parent ? (View() * parent->LocalToWorld()).Inverse() : View().Inverse();
  Object().SetLocalPosition(fromScreen.Apply(Screen::Size() / 2.0f));
  Object().SetScale(Vec2(Length(fromScreen.xAxis), Length(fromScreen.yAxis)) * ScaleFactor());
}

// Graphics may lie outside their canvas's rectangle, so this is the whole screen.
Rect Canvas::Bounds() const { return View().Inverse().Apply(Rect{{0, 0}, Screen::Size()}); }

void Canvas::Paint(Painter& painter) {
  std::optional<Rect> clip;
  for (const auto& [graphic, around] : GraphicsPaintedBy(*this)) {
    const float light = around.brightness;
    const Color tint = graphic->GetColor() * Color{light, light, light, around.alpha};
    if (tint.a <= 0) continue;
    // Neighbours with an equal clip share one push. The old clip is popped before the next is
    // pushed, so clips replace each other here and do not nest.
    if (around.clip != clip) {
      if (clip) painter.PopClip();
      clip = around.clip;
      if (clip) painter.PushClip(*clip);
    }
    graphic->Paint(painter, around.squeeze * graphic->Object().LocalToWorld(), tint);
  }
  if (clip) painter.PopClip();
}

void Canvas::Prepare(Painter& painter) {
  for (const auto& [graphic, around] : GraphicsPaintedBy(*this, Search::IncludeInactive)) {
    graphic->Prepare(painter, graphic->Object().LocalToWorld());
  }
}

Appearance Canvas::Describe() const {
  Appearance appearance = Drawable::Describe();
  appearance.box = _rect->ScreenBox();
  appearance.alpha *= Surroundings::Of(Object()).alpha;
  return appearance;
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  // A side that does not count may have been left at 0.
  const auto scaleAlong = [&](Axis axis) {
    return std::max(screenSize[axis], 1.0f) / std::max(referenceSize[axis], 1.0f);
  };
  const float x = scaleAlong(kAxisX);
  const float y = scaleAlong(kAxisY);
  // For a 2400x1080 screen and a 1920x1080 reference, x is 1.25 and y is 1. A match of 0 gives
  // 1.25, 1 gives 1, and 0.5 gives about 1.12. The smaller factor makes the larger canvas, which
  // is why the minimum shows the whole reference.
  return showWholeReference ? std::min(x, y) : std::pow(x, 1 - match) * std::pow(y, match);
}

void CanvasRaycaster::Cast(Vec2 screenPoint, std::vector<Hit>& hits) {
  const Canvas* canvas = Surroundings::Of(Object()).canvas;
  if (!canvas) return;
  const Vec2 worldPoint = canvas->View().Inverse().Apply(screenPoint);
  const std::vector<PlacedGraphic> graphics = GraphicsPaintedBy(*canvas);
  // Several raycasters may share a canvas, so a hit carries its place in the painting order.
  constexpr int kBitsOfPlace = 20;
  for (std::size_t place = 0; place < graphics.size(); ++place) {
    const PlacedGraphic& placed = graphics[place];
    // A graphic answers to one raycaster, so two that share a canvas do not both report it.
    if (placed.around.raycaster != this || !IsUnder(placed, worldPoint)) continue;
    DrawOrder order = canvas->GetDrawOrder();
    // The canvas's serial stays the major key: serial 3 and place 5 give 3 * 1048576 + 5. Places
    // must stay below 1048576, or they would run into the serial's bits.
    order.serial = order.serial << kBitsOfPlace | place;
    hits.push_back({.object = placed.graphic->Object(), .order = order});
  }
}

}  // namespace Korrelo
