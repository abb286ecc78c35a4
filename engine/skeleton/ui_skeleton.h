#pragma once

#include <string_view>

#include "engine/skeleton/puppet.h"
#include "engine/ui/graphic.h"

namespace Korrelo {

// Shows a rig on a canvas, as large as its rest pose fits in the rectangle. In a rectangle of no
// size it has its own, a canvas unit to an SVG pixel, with its origin at the object's position.
// Touches pass through it until `raycastTarget` is set.
class UiSkeleton : public Graphic, public Puppet {
 public:
  explicit UiSkeleton(std::string_view rig = {}, std::string_view skin = {});

  // Where its joint is now, in the space of the objects' positions.
  Vec2 BonePosition(std::string_view bone) const;

  void Paint(Painter& painter, const Affine& place, Color tint) override;
  void Prepare(Painter& painter, const Affine& place) override;
  // Its `sprite` is the rig's name.
  Appearance Describe() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // From the rig's units to the rectangle's space.
  Affine Fit() const;
};

}  // namespace Korrelo
