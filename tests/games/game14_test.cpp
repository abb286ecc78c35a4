/*
 * Drives the Game_14 scene, where three friends each wish for a food in a thought bubble and get
 * it on their own plate. WishOf turns the bubble's picture into the food object, Serve drags that
 * food to the plate, and Doings reports what the friends are playing, in the order bear, Korrelo,
 * cat. When three foods have landed they eat together, and after three such meals the game ends.
 */
#include "engine/skeleton/skeleton.h"
#include "gameplay/runner/draggable.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class Game14 : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Launch({.scene = "Game_14"});
    Advance(4s);
  }

  // The food that the friend's bubble shows.
  Ref<SceneObject> WishOf(const std::string& who) {
    // The sprite in the bubble has the same name as the food object. Wishes change after a meal,
    // so the food has to be looked up anew each time.
    const auto& wish = ObjectNamed("thought-" + who + "/wish").Require<SpriteRenderer>();
    return ObjectNamed(wish.GetSprite().Name());
  }
  float BubbleSize(const std::string& who) { return ObjectNamed("thought-" + who).Scale().x; }
  Ref<SceneObject> Serve(const std::string& who) {
    const Ref food = WishOf(who);
    Drag(food, "plate-" + who);
    return food;
  }
  std::vector<std::string> Doings() {
    std::vector<std::string> doings;
    for (const char* name : {"bear-seat/Bear", "korrelo-seat/Korrelo", "cat-seat/Cat"}) {
      doings.push_back(ObjectNamed(name).Require<Skeleton>().CurrentName());
    }
    return doings;
  }
};

TEST_F(Game14, OnlyTheFriendAtThatPlateAnswersADrop) {
  Drag(WishOf("cat"), "teapot");
  EXPECT_THAT(Doings(), Each("idle"));
  Advance(1s);

  Drag(WishOf("cat"), "plate-bear");
  // The cat's food is on the bear's plate, so the bear alone refuses it.
  EXPECT_THAT(Doings(), ElementsAre("wrong", "idle", "idle"));
  Advance(2s);

  Serve("cat");
  Advance(600ms);
  EXPECT_THAT(Doings(), ElementsAre("idle", "idle", "fun"));
  EXPECT_THAT(SoundsPlayed(), testing::IsSupersetOf({"no-bear", "yum-cat"}));
  // The served friend's bubble has shrunk away, while the bear's is still there because its wish
  // has not been met.
  EXPECT_NEAR(BubbleSize("cat"), 0, 1e-4);
  EXPECT_NEAR(BubbleSize("bear"), 1, 1e-4);
}

TEST_F(Game14, AllEatWhenTheThirdFoodHasLandedAndThenWishAgain) {
  const Ref first = Serve("bear");
  Advance(3s);
  // A lone food must still lie on its plate after three seconds, since the meal waits for the
  // others.
  ASSERT_TRUE(first);
  EXPECT_THAT(first->Position(), IsNear(PositionOf("plate-bear") + Vec2(0, 0.6f)));

  // So fast that the second food lands while the third is still in the air.
  const Ref second = Serve("korrelo");
  const Ref third = Serve("cat");
  Advance(450ms);
  // The second food has landed by now but the third has not; the meal must begin between 450 and
  // 750 ms after the last drop.
  EXPECT_THAT(Doings(), Not(Contains("eat")));
  Advance(300ms);
  EXPECT_THAT(Doings(), Each("eat"));
  EXPECT_THAT(SoundsPlayed(), Contains("eat").Times(3));
  Advance(600ms);
  EXPECT_FALSE(first || second || third);

  Advance(3s);
  for (const std::string who : {"bear", "korrelo", "cat"}) {
    EXPECT_THAT(WishOf(who)->Name(), StartsWith(who));
    EXPECT_NEAR(BubbleSize(who), 1, 1e-4);
  }
}

TEST_F(Game14, TheLastBreakfastStaysOnThePlatesForTheGameToEndOn) {
  std::vector<Ref<SceneObject>> served;
  for (int meal = 0; meal < 3; ++meal) {
    // Emptied for each meal, so that after the loop the list holds just the foods of the last one.
    served.clear();
    for (const std::string who : {"bear", "korrelo", "cat"}) {
      served.push_back(Serve(who));
      Advance(1s);
    }
    Advance(4s);
  }
  // Three meals with three friends make nine.
  EXPECT_THAT(SoundsPlayed(), Contains("eat").Times(9));
  AdvanceUntil([&] { return IsActive("FinalPanel"); }, 5s);
  for (const auto& food : served) {
    ASSERT_TRUE(food);
    EXPECT_EQ(Sight(*food).alpha, 1);
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
