#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Korrelo::Lumeta {

// The menu's backdrop, from the sky of the start screen down to the sea at height 0. It is cut into
// strips, and only those near the camera hold their pictures.
class Landscape : public Component {
 public:
  static constexpr int kStrips = 8;
  static constexpr float kStripHeight = 7.2f;
  static constexpr float kHeight = kStrips * kStripHeight;

  // The place in the world of a point of the pictures: pixels from the middle, and from the top.
  static constexpr Vec2 At(float x, float y) {
    return {x / kPixelsPerUnit, kHeight - y / kPixelsPerUnit};
  }

 protected:
  void OnAttach() override;
  // Add it after whatever places the camera.
  void OnStart() override { FollowCamera(); }
  void OnLateUpdate() override { FollowCamera(); }

 private:
  void FollowCamera();

  std::vector<Ref<SceneObject>> _places;
  // Null while a strip is let go.
  std::vector<Ref<SpriteRenderer>> _strips;
};

}  // namespace Korrelo::Lumeta
