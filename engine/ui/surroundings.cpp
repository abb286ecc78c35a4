/*
 * Works out what an object's ancestors and its own components do to its graphics. Of starts at the
 * root and lets Enter fold in one object after another on the way down. GraphicsPaintedBy
 * continues from a canvas through its descendants, giving each child its own copy, and leaves out
 * branches that another canvas paints.
 */
#include "engine/ui/surroundings.h"

#include <algorithm>

#include "engine/scene/component_cast.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Korrelo {
namespace {

void ShowPress(const Pressable& button, Surroundings& around) {
  constexpr float kShrink = 0.1f;
  // A wide button would seem to jump if it lost a tenth.
  constexpr float kMostUnitsLost = 24;
  constexpr float kDarken = 0.12f;

  const float depth = button.PressDepth();
  if (depth == 0) return;
  const Rect rect = button.GetRect().LocalRect();
  const float side = std::max({rect.Width(), rect.Height(), 1.0f});
  // A side of 100 shrinks to 90, but one of 600 only to 576; the cap sets in above 240.
  const float scale = 1 - depth * std::min(kShrink, kMostUnitsLost / side);
  const Vec2 center = button.Object().LocalToWorld().Apply(rect.Center());
  // The offset keeps the centre in place. Multiplying on the right applies this squeeze before
  // those of outer buttons.
  around.squeeze = around.squeeze * Affine::From(center * (1 - scale), 0, Vec2(scale));
  around.brightness *= 1 - depth * kDarken;
}

void Collect(const SceneObject& object, const Surroundings& around, Search search,
             std::vector<PlacedGraphic>& into) {
  const bool all = search == Search::IncludeInactive;
  if (!all && !around.isShown) return;
  // An object's graphics come before its children's, which yields the back to front order.
  for (const auto& component : object.Components()) {
    auto* graphic = ComponentCast<Graphic>(component.get());
    if (graphic && (all || graphic->IsActiveAndEnabled())) into.push_back({graphic, around});
  }
  for (const auto& child : object.Children()) {
    if (!all && !child->IsActive()) continue;
    Surroundings inner = around;
    inner.Enter(*child);
    if (inner.canvas == around.canvas) Collect(*child, inner, search, into);
  }
}

}  // namespace

Surroundings Surroundings::Of(const SceneObject& object) {
  Surroundings around = object.Parent() ? Of(*object.Parent()) : Surroundings();
  around.Enter(object);
  return around;
}

void Surroundings::Enter(const SceneObject& object) {
  // The canvas goes first because it may reset the clip, and a mask on the same object must
  // survive that. Alpha, input and squeeze carry over into the new canvas.
  if (const auto* own = object.Get<Canvas>()) {
    isShown = isShown && own->IsEnabled();
    if (!canvas || own->overrideSorting) {
      canvas = own;
      raycaster = nullptr;
      clip.reset();
    }
    if (const auto* ownRaycaster = object.Get<CanvasRaycaster>()) raycaster = ownRaycaster;
  }
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* group = ComponentCast<const CanvasGroup>(component.get())) {
      alpha *= std::clamp(group->Alpha(), 0.0f, 1.0f);
      takesInput = takesInput && group->blocksInput;
    } else if (const auto* mask = ComponentCast<const RectMask>(component.get())) {
      const Rect box = object.LocalToWorld().Apply(mask->GetRect().LocalRect());
      clip = clip ? clip->Intersection(box) : box;
    } else if (const auto* button = ComponentCast<const Pressable>(component.get())) {
      ShowPress(*button, *this);
    }
  }
}

std::vector<PlacedGraphic> GraphicsPaintedBy(const Canvas& canvas, Search search) {
  std::vector<PlacedGraphic> graphics;
  const Surroundings around = Surroundings::Of(canvas.Object());
  // A nested canvas without overrideSorting is painted by the outer one, so its own list is empty.
  if (around.canvas == &canvas) Collect(canvas.Object(), around, search, graphics);
  return graphics;
}

}  // namespace Korrelo
