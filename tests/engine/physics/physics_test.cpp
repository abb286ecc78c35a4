/*
 * Covers colliders as pure shapes first, by asking for their bounds and for what lies at a point,
 * and then bodies that fall under gravity and come to rest on them. Both fixtures work in one open
 * scene, and the second adds a solid floor whose top is at y = 0, so the resting height of a ball
 * equals its radius. The expected places follow from scale, rotation and free fall.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Colliders : public EngineTest {
 protected:
  Scene& scene = Open();
};

TEST_F(Colliders, AShapeFollowsItsObjectsPose) {
  SceneObject& object = scene.AddObject("plank", {10, 0});
  auto& box = object.Add<BoxCollider>(Vec2(2, 1), Vec2(1, 0));
  object.SetScale({-2, 1});
  object.SetRotation(90);
  // The scale turns the offset (1, 0) into (-2, 0) and the size into (4, 1). The quarter turn then
  // makes the offset (0, -2) and the size (1, 4), so the box spans x from 9.5 to 10.5 and y from
  // -4 to 0.
  EXPECT_THAT(box.Bounds().Center(), IsNear(Vec2(10, -2)));
  EXPECT_THAT(box.Bounds().Size(), IsNear(Vec2(1, 4)));
  EXPECT_TRUE(box.Contains({10.4f, -3.9f}));
  EXPECT_FALSE(box.Contains({10.6f, -2}));

  // A shape shrunk to nothing is not found, even by a search around its own position.
  object.SetScale(0);
  EXPECT_THAT(Physics::CollidersWithin({10, 0}, 1), IsEmpty());
}

TEST_F(Colliders, ABoxWithoutASizeFitsTheSpriteThatIsShown) {
  SceneObject& object = scene.AddObject("item");
  // Added before there is a renderer and before any sprite is set, so the size has to be taken
  // from what is shown at the time of asking. The first sprite's pivot in a corner shows that the
  // centre follows too.
  auto& box = object.Add<BoxCollider>();
  auto& renderer = object.Add<SpriteRenderer>();
  for (const Sprite& sprite : {Sprite("ui/back").WithPivot({0, 0}), Sprite("particles/star")}) {
    renderer.SetSprite(sprite);
    EXPECT_THAT(box.Bounds().min, IsNear(renderer.Bounds().min));
    EXPECT_THAT(box.Bounds().max, IsNear(renderer.Bounds().max));
  }
}

TEST_F(Colliders, SearchesAreExactAndInTheOrderOfMaking) {
  auto& ball = scene.AddObject("ball").Add<CircleCollider>(1);
  // The vertex at (0, 0) cuts a notch into the top, which a search by bounding box or convex hull
  // would wrongly fill.
  auto& cup = scene.AddObject("cup").Add<PolygonCollider>(
      std::vector<Vec2>{{-2, -2}, {2, -2}, {2, 2}, {0, 0}, {-2, 2}});
  ball.SetEnabled(false);
  EXPECT_EQ(Physics::FirstColliderAt({0, -0.5f}), &cup);
  // Switching the ball off and on again doesn't move it to the end of the order.
  ball.SetEnabled(true);

  EXPECT_THAT(Physics::CollidersAt({0, -0.5f}), ElementsAre(&ball, &cup));
  // This point is about 1.27 from the ball's centre: within its bounding box but outside its
  // radius of 1.
  EXPECT_THAT(Physics::CollidersAt({0.9f, -0.9f}), ElementsAre(&cup));
  EXPECT_THAT(Physics::CollidersAt({0, 1.2f}), IsEmpty());
  // The ball's top is 0.2 away, the sides of the notch about 0.85.
  EXPECT_THAT(Physics::CollidersWithin({0, 1.2f}, 0.3f), ElementsAre(&ball));
}

class Bodies : public Colliders {
 protected:
  // Solid has to be asked for: a collider left as it is made, like the hole below, lets bodies
  // through.
  Bodies() { floor.solid = true; }

  // One unit across.
  Body& AddBall(Vec2 position) {
    SceneObject& ball = scene.AddObject("ball", position);
    ball.Add<CircleCollider>(0.5f);
    return ball.Add<Body>();
  }

  static auto IsAt(Vec2 position) { return IsNear(position, 0.05f); }

  // Its top is at y = 0.
  BoxCollider& floor = scene.AddObject("floor", {0, -1}).Add<BoxCollider>(Vec2(40, 2));
};

TEST_F(Bodies, FallPastPlainCollidersAndRestOnSolidOnes) {
  scene.AddObject("hole", {0, 2}).Add<BoxCollider>(Vec2(2, 1));
  SceneObject& ball = AddBall({0, 5}).Object();
  Advance(0.5s);
  // Free fall from 5 for half a second: 9.81 * 0.5 * 0.5 / 2 = 9.81 / 8.
  EXPECT_NEAR(ball.Position().y, 5 - 9.81 / 8, 0.1);
  Advance(3s);
  EXPECT_THAT(ball.Position(), IsAt({0, 0.5f}));

  // The ball has long been at rest. It must notice that its support is gone, and a free fall of 1
  // s would take it to about -4.4.
  floor.Object().Destroy();
  Advance(1s);
  EXPECT_LT(ball.Position().y, -3);
}

TEST_F(Bodies, OneThatIsCarriedOffLetsTheOneAboveFallAndFallsAgainWhenLetGo) {
  Body& lower = AddBall({0, 0.5f});
  Body& upper = AddBall({0, 1.5f});
  Advance(3s);
  ASSERT_THAT(upper.Object().Position(), IsAt({0, 1.5f}));

  // While kinematic it stays where it is put, up in the air, and the ball that rested on it comes
  // down to the floor.
  lower.kind = Body::Kind::Kinematic;
  lower.Object().SetPosition({5, 4});
  Advance(2s);
  EXPECT_THAT(lower.Object().Position(), IsAt({5, 4}));
  EXPECT_THAT(upper.Object().Position(), IsAt({0, 0.5f}));

  lower.kind = Body::Kind::Dynamic;
  Advance(2s);
  EXPECT_THAT(lower.Object().Position(), IsAt({5, 0.5f}));
}

TEST_F(Bodies, GrowInFromNothingAndEndUpOnTheFloor) {
  SceneObject& ball = AddBall({0, 1}).Object();
  SceneObject& crate = scene.AddObject("crate", {5, 1});
  crate.Add<BoxCollider>(Vec2(1, 1));
  crate.Add<Body>();
  for (SceneObject* object : {&ball, &crate}) {
    // Both have no extent at all until the delay of 2 s is over, and must not be lost below the
    // floor meanwhile. At scale 2 the ball's radius and half the crate's side are both 1, which
    // gives the height expected below.
    object->SetScale(0);
    object->Run(Tween::Scale(*object, 2, 1).Eased(Ease::InQuint).Delayed(2));
  }
  Advance(6s);
  EXPECT_THAT(ball.Position(), IsAt({0, 1}));
  EXPECT_NEAR(crate.Position().y, 1, 0.05);
}

}  // namespace
}  // namespace Korrelo
