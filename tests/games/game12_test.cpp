/*
 * Drives the Game_12 scene, where a picture dropped on its outline is destroyed and an animated
 * animal grows in its place. SendHome makes the drop and waits until the picture is gone, and the
 * tests then follow the animal through its idle, tap and final animations. What a test needs from
 * the picture must be read before SendHome, because the picture does not outlive it.
 */
#include "gameplay/runner/draggable.h"
#include "gameplay/runner/loaders.h"
#include "games/game12/animal_skeleton_animator.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Game12 : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Launch({.scene = "Game_12"});
    Advance(3s);
  }

  // Returns when the picture has gone.
  void SendHome(Draggable& draggable) {
    // The Ref turns empty when the picture is destroyed, which ends the wait. The draggable passed
    // in goes with it and must not be used afterwards.
    const Ref picture = draggable.Object();
    Drag(picture, Ref(Slot::Named(draggable.correctSlotName)->Object()));
    AdvanceUntil([&] { return !picture; }, 1s);
  }
};

TEST_F(Game12, APictureBecomesTheAnimalOnItsOutline) {
  const std::string name = The<Draggable>().SpriteName();
  const std::string sound = "correct_" + The<Draggable>().correctSlotName;
  SendHome(The<Draggable>());
  EXPECT_THAT(SoundsPlayed(), Contains(sound));
  // Contains compares whole names, so the animal's own correct_ sound does not count as the plain
  // one.
  EXPECT_THAT(SoundsPlayed(), Not(Contains("correct")));

  const SceneObject& animal = The<AnimalSkeletonAnimator>().Object();
  EXPECT_EQ(animal.Name(), name);
  // The animal has just begun to grow and reaches full size within the next 400 ms.
  EXPECT_LT(animal.Scale().x, 0.5f);
  Advance(400ms);
  EXPECT_THAT(animal.Scale(), IsNear(Vec2(1, 1)));
  EXPECT_THAT(animal.Position(), IsNear(PositionOf(name + "-place")));
  EXPECT_EQ(Seen(name + "-place").alpha, 0);
}

TEST_F(Game12, APictureWithoutATemplateJustGoes) {
  // The animals are made from these templates, so without them the picture must still go but
  // nothing takes its place.
  The<TemplateLoader>().GameTemplates.clear();
  SendHome(The<Draggable>());
  EXPECT_THAT(FindAll<AnimalSkeletonAnimator>(), IsEmpty());
}

TEST_F(Game12, AnAnimalShowsOffByTurnsAndAnswersOneTapAtATime) {
  SendHome(The<Draggable>());
  const auto& animal = The<AnimalSkeletonAnimator>();
  const Ref body = animal.Object();
  const auto& skeleton = body->Require<Skeleton>();
  const auto answersTap = [&] {
    // Clearing the sounds first makes the result depend on this tap alone.
    ForgetSounds();
    Tap(body);
    return testing::Value(SoundsPlayed(),
                          IsSupersetOf({std::string("tap"), animal.sfxOnClickName}));
  };

  Advance(500ms);
  EXPECT_EQ(skeleton.CurrentName(), "idle");
  EXPECT_TRUE(answersTap());
  // The first tap is still being played, so this one is ignored; two seconds later a tap counts
  // again.
  EXPECT_FALSE(answersTap());
  Advance(2s);
  EXPECT_TRUE(answersTap());

  // The show waits for the end of that tap.
  Advance(600ms);
  EXPECT_EQ(skeleton.CurrentName(), "tap");
  Advance(2300ms);
  EXPECT_EQ(skeleton.CurrentName(), "final");
}

TEST_F(Game12, AnAnimalWhoseTapWasCutShortIsFreeAfterOneIdleLoop) {
  SendHome(The<Draggable>());
  const auto& animal = The<AnimalSkeletonAnimator>();
  Advance(5700ms);
  Tap(Ref(animal.Object()));
  Advance(500ms);
  const auto& skeleton = animal.Object().Require<Skeleton>();
  // In the test above the tap animation still ran 600 ms after the tap. Here idle is back after
  // 500 ms, so the tap was cut short, yet the animal stays busy until one idle loop has passed.
  EXPECT_EQ(skeleton.CurrentName(), "idle");
  EXPECT_TRUE(animal.IsBehaviourActive());
  Advance(Duration(skeleton.Duration("idle")));
  EXPECT_FALSE(animal.IsBehaviourActive());
}

}  // namespace
}  // namespace Korrelo::Lumeta
