/*
 * Keeps the sorting layer names and the living drawables in two lists for the whole program. A
 * drawable joins its list when constructed and leaves it when destroyed. It holds its layer as an
 * index into the names, which stays right because names are only appended, and its draw order is
 * put together afresh at each call.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "platform/base/faults.h"

namespace Korrelo {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}

// Never destroyed: a scene that is still loaded at exit outlives other static objects.
std::vector<Drawable*>& Drawables() {
  static auto& drawables = *new std::vector<Drawable*>;
  return drawables;
}

}  // namespace

void SortingLayers::Add(std::string_view name) {
  if (!Exists(name)) Layers().emplace_back(name);
}

bool SortingLayers::Exists(std::string_view name) {
  return std::ranges::find(Layers(), name) != Layers().end();
}

bool DrawOrder::operator<(const DrawOrder& other) const {
  // Depth is crossed over between the two sides, so that the greater counts as less: of depths 5
  // and 2, the one at 5 lies behind.
  return std::tie(overlay, layer, order, other.depth, serial) <
         std::tie(other.overlay, other.layer, other.order, depth, other.serial);
}

Drawable::Drawable(int order) : _order(order) { Drawables().push_back(this); }

Drawable::~Drawable() { std::erase(Drawables(), this); }

const std::vector<Drawable*>& Drawable::All() { return Drawables(); }

const std::string& Drawable::SortingLayer() const { return Layers()[_layer]; }

void Drawable::SetSortingLayer(std::string_view name) {
  const auto layer = std::ranges::find(Layers(), name);
  if (layer == Layers().end()) {
    return ReportFaultOnce("There is no sorting layer named " + std::string(name));
  }
  _layer = static_cast<int>(layer - Layers().begin());
}

DrawOrder Drawable::GetDrawOrder() const {
  return {IsOverlay(), _layer, _order, Object().Depth(), Serial()};
}

Appearance Drawable::Describe() const {
  const Rect bounds = Bounds();
  // Without an overlap there is no part to show, so the box stays whole and the alpha of 0 tells
  // that it is hidden.
  const bool isClippedAway = _clip && !_clip->Overlaps(bounds);
  const Rect shown = _clip && !isClippedAway ? _clip->Intersection(bounds) : bounds;
  return {.box = IsOverlay() ? shown : Camera::MainView().Apply(shown),
          .alpha = IsActiveAndEnabled() && !isClippedAway ? 1.f : 0.f,
          .order = _order};
}

}  // namespace Korrelo
