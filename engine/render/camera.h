#pragma once

#include "engine/scene/component.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace Korrelo {

// Shows the world around its object's position. Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  static constexpr float kDefaultSize = 5.4f;

  explicit Camera(float orthographicSize = kDefaultSize, Color background = kWhite);
  ~Camera() override;

  // The one that the screen shows: the oldest that is enabled and active. Null when there is none.
  static Camera* Main();
  // From the world to the screen. Without a camera, as one of the default size at the origin.
  static Affine MainView();

  // Half the height in view, in units.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  Color Background() const { return _background; }
  void SetBackground(Color color) { _background = color; }

  // The screen's width over its height.
  float Aspect() const;
  // The part of the world in view.
  Rect ViewBounds() const;
  // From the world to the screen.
  Affine View() const;
  Vec2 WorldToScreen(Vec2 point) const { return View().Apply(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse().Apply(point); }

 private:
  float _size;
  Color _background;
};

}  // namespace Korrelo
