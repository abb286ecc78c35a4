/*
 * Sends a bee along two straight paths that form a corner and checks its place and angle at set
 * times. One round takes four seconds: a path, a rest, the other path and another rest, after
 * which it starts over.
 */
#include "app/bezier/movable_object.h"

#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

class Route : public EngineTest {
 protected:
  // Four units to the right in a second, a second's rest, then four units up.
  Route() {
    Open([](Scene& scene) {
      auto& mover = scene.AddObject("mover").Add<MovableObject>();
      mover._object = scene.AddObject("bee", {-1, 0});
      mover._bezierPaths = {AddLine(scene, {0, 0}, {4, 0}), AddLine(scene, {4, 0}, {4, 4})};
      // The curve's value times the speed gives the share of the path covered: after half a second
      // 50 * 0.01 = 0.5.
      mover._speed = 0.01f;
      mover._speedCurve = [](float seconds) { return seconds * 100; };
      mover._pauseBetweenPaths = 1;
      mover._zRotation = 10;
    });
  }

  static Ref<BezierPath> AddLine(Scene& scene, Vec2 from, Vec2 to) {
    auto& path = scene.AddObject("path").Add<BezierPath>();
    // Control points at even thirds make the curve a straight line run at constant speed.
    for (int i = 0; i < 4; ++i) path.Points[i] = scene.AddObject("point", Lerp(from, to, i / 3.0f));
    return path;
  }
};

TEST_F(Route, TheObjectFacesItsWayRestsAtJointsAndStartsOver) {
  Advance(500ms);
  EXPECT_THAT(PositionOf("bee"), IsNear(Vec2(2, 0), 0.15f));
  // The angle is the direction less 90 plus _zRotation: 0 - 90 + 10 = -80 here, and 90 - 90 + 10 =
  // 10 on the way up.
  EXPECT_NEAR(DeltaAngle(ObjectNamed("bee").Rotation(), -80), 0, 0.1);
  Advance(1s);
  EXPECT_THAT(PositionOf("bee"), IsNear(Vec2(4, 0), 0.15f));
  Advance(1s);
  EXPECT_THAT(PositionOf("bee"), IsNear(Vec2(4, 2), 0.3f));
  EXPECT_NEAR(DeltaAngle(ObjectNamed("bee").Rotation(), 10), 0, 0.1);
  Advance(2s);
  EXPECT_THAT(PositionOf("bee"), IsNear(Vec2(2, 0), 0.4f));
}

TEST_F(Route, EnabledAgainItFollowsOneRouteOnly) {
  Advance(1500ms);
  The<MovableObject>().SetEnabled(false);
  The<MovableObject>().SetEnabled(true);
  // Started over, the bee has been resting at the joint for 0.3 s. A surviving first run would
  // have it near (4, 3.2).
  Advance(1300ms);
  EXPECT_THAT(PositionOf("bee"), IsNear(Vec2(4, 0), 0.15f));

  The<MovableObject>()._bezierPaths.clear();
  Advance(5s);
  EXPECT_THAT(PositionOf("bee"), IsNear(Vec2(4, 0), 0.15f));
}

}  // namespace
}  // namespace Korrelo::Lumeta
