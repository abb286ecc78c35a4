/*
 * Reports where and how visibly a graphic appears, and asks for a new layout when it is enabled or
 * disabled, because Layout::Measure passes over disabled graphics.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/surroundings.h"

namespace Korrelo {

Appearance Graphic::Describe() const {
  const Surroundings around = Surroundings::Of(Object());
  // Alpha stays 0 until the last test, so a graphic without a canvas or wholly clipped is reported
  // as unseen.
  Appearance appearance{.box = GetRect().ScreenBox(), .alpha = 0};
  if (!around.canvas) return appearance;

  appearance.order = around.canvas->Order();
  if (around.clip) {
    // The clip is in world positions and the box in screen pixels, so the clip goes through the
    // view first.
    const Rect visible = appearance.box.Intersection(around.canvas->View().Apply(*around.clip));
    if (visible.IsEmpty()) return appearance;
    appearance.box = visible;
  }
  if (around.isShown && IsActiveAndEnabled()) appearance.alpha = Alpha() * around.alpha;
  return appearance;
}

void Graphic::InvalidateLayout() { Layout::Invalidate(GetRect()); }

void Graphic::OnEnable() { InvalidateLayout(); }

void Graphic::OnDisable() { InvalidateLayout(); }

}  // namespace Korrelo
