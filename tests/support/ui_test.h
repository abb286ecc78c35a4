#pragma once

#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"

namespace Korrelo {

// A live scene with a camera, touch input and an empty canvas. On its 1920x1080 screen a canvas
// unit is a pixel.
class UiTest : public EngineTest {
 protected:
  UiTest() {
    Configure({.screen = {1920, 1080}});
    Open([this](Scene& built) {
      scene = built;
      built.AddObject("Camera").Add<Camera>();
      AddStandardEventSystem(built);
      canvas = AddCanvas(built, "Canvas");
    });
  }

  // Pixels from the bottom left.
  static Rect BoxOf(std::string_view name) {
    return ObjectNamed(name).Require<UiRect>().ScreenBox();
  }

  static testing::Matcher<Rect> IsBox(Vec2 min, Vec2 max) {
    return testing::AllOf(testing::Field("min", &Rect::min, IsNear(min, 0.1f)),
                          testing::Field("max", &Rect::max, IsNear(max, 0.1f)));
  }

  Ref<Scene> scene;
  Ref<Canvas> canvas;
};

}  // namespace Korrelo
