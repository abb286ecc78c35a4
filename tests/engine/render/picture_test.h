/*
 * Gives picture tests a known scene, a way to put sprites into it and a way to compare pixels of
 * the captured frame with expected colours at world points.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace Korrelo {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

// A green scene, 800x600, in which one unit is 100 pixels.
class PictureTest : public EngineTest {
 protected:
  void SetUp() override {
    Resize({800, 600});
    // The camera shows 3 units above and below its centre, so 600 pixels make 100 to the unit, and
    // x runs from -4 to 4.
    Open([](Scene& scene) { scene.AddObject("Camera").Add<Camera>(3.f, kGreen); });
  }

  static SpriteRenderer& Show(Sprite sprite, Vec2 position = {0, 0}, int order = 0) {
    return Scenes::Active().AddObject("Thing", position).Add<SpriteRenderer>(sprite, order);
  }

  struct Sample {
    Vec2 worldPoint;
    Color color;
  };

  static void ExpectColors(std::initializer_list<Sample> samples) {
    // One capture serves all samples of a call. To see the effect of a change, call again.
    const Texture screen = Rendering::Capture();
    for (const auto& [point, color] : samples) {
      const Vec2 pixel = Camera::MainView().Apply(point);
      // The view counts y from the bottom and the texture from the top: (1, 1) becomes (500, 400)
      // and is read at row 200.
      EXPECT_THAT(screen.PixelAt({pixel.x, screen.Size().y - pixel.y}), IsNear(color))
          << "at " << ToString(point);
    }
  }
};

}  // namespace Korrelo
