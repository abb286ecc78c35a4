#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"
#include "platform/base/color.h"

namespace Korrelo {

// Something that its canvas paints in a rectangle: over its parent and its earlier siblings.
// A subclass that overrides OnEnable or OnDisable calls these too.
class Graphic : public UiComponent, public Visual {
 public:
  // Touches land on it, even when it is clear, and not on what lies below.
  bool raycastTarget = true;
  // How far beyond the rectangle they do.
  float touchMargin = 0;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // `place` is the painter's for the space of GetRect().LocalRect(). `tint` is the graphic's colour
  // with the alpha of its canvas groups.
  virtual void Paint(Painter& painter, const Affine& place, Color tint) = 0;
  // As Drawable::Prepare.
  virtual void Prepare(Painter&, const Affine& /*place*/) {}

  // What it asks of a layout; for the height, at the width that it has now. Nothing leaves it the
  // size that its rectangle was given.
  virtual std::optional<float> PreferredLength(Axis) const { return std::nullopt; }

  // Fills in the box, the order and the alpha, with what masks and groups make of them.
  Appearance Describe() const override;

 protected:
  // Call when PreferredLength may have changed.
  void InvalidateLayout();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color;
};

}  // namespace Korrelo
