#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/base/geometry.h"

namespace Korrelo {

class Painter;

// Back to front: "Default", then the others as they were added.
namespace SortingLayers {

void Add(std::string_view name);
bool Exists(std::string_view name);

}  // namespace SortingLayers

// A place in the stack of all that is drawn. The lesser of two lies behind the other.
struct DrawOrder {
  bool overlay = false;
  int layer = 0;
  int order = 0;
  float depth = 0;           // Greater is further away.
  std::uint64_t serial = 0;  // Among equals, the one made last is on top.

  bool operator<(const DrawOrder& other) const;
};

// What can be said of a thing on screen without drawing it.
struct Appearance {
  Rect box;         // Screen pixels from the bottom left.
  float alpha = 1;  // 0 when hidden.
  int order = 0;
  std::string sprite;
  std::string text;
};

// A component that shows on screen, whether it paints itself or its canvas does.
class Visual {
 public:
  virtual ~Visual() = default;
  virtual Appearance Describe() const = 0;
};

// A component that paints, in its place in the draw order, while it is enabled and active.
class Drawable : public Component, public Visual {
 public:
  explicit Drawable(int order = 0);
  ~Drawable() override;

  // Every one there is, also the disabled and the inactive, oldest first.
  static const std::vector<Drawable*>& All();

  const std::string& SortingLayer() const;
  // A layer that does not exist is a fault, and changes nothing.
  void SetSortingLayer(std::string_view name);
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }
  DrawOrder GetDrawOrder() const;

  // Only what lies inside is drawn. The rectangle is in the same space as Bounds.
  const std::optional<Rect>& Clip() const { return _clip; }
  void SetClip(std::optional<Rect> clip) { _clip = clip; }

  // An overlay lies above the whole world, and its space is the screen's pixels from the bottom
  // left. Any other drawable's space is the world.
  virtual bool IsOverlay() const { return false; }
  // The box around what it paints, in its space.
  virtual Rect Bounds() const = 0;
  virtual void Paint(Painter& painter) = 0;
  // Names, with Painter::Prepare, the pictures it will paint. Called before it is first drawn and
  // after a change of scene or screen, also while it is inactive and so perhaps not yet created.
  virtual void Prepare(Painter&) {}

  // Fills in the box, the order, and an alpha of 1, or 0 when disabled.
  Appearance Describe() const override;

 private:
  int _layer = 0;
  int _order;
  std::optional<Rect> _clip;
};

}  // namespace Korrelo
