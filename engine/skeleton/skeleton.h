#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "engine/skeleton/puppet.h"

namespace Korrelo {

// Shows a rig in the scene, with the rig's origin at the object's position. It is played through
// Puppet:
//
//   auto& duck = pond.AddChild("Duck").Add<Skeleton>("pond/duck", /*order=*/3);
//   duck.Play("tap");
//   duck.Queue("idle", /*loop=*/true);
class Skeleton : public Drawable, public Puppet {
 public:
  explicit Skeleton(std::string_view rig = {}, int order = 0, std::string_view skin = {})
      : Drawable(order), Puppet(rig, skin) {}

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Where its joint is in the world now.
  Vec2 BonePosition(std::string_view bone) const;

  Rect Bounds() const override;
  void Paint(Painter& painter) override;
  void Prepare(Painter& painter) override;
  // Its `sprite` is the rig's name.
  Appearance Describe() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color;
};

}  // namespace Korrelo
