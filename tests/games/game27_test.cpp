/*
 * Plays the scene "Game_27" with simulated drags and taps and reads back what the bears show:
 * animations, attachments and sounds. Object names are put together from a colour and a thing, so
 * "red" and "hat" make "red-hat", which belongs on "red-slot". A round ends when the controller's
 * iteration count rises, and GiveAll returns in that frame, so the waits that follow it are
 * measured from there. Both it and SetUp first wait until the shelf takes touches.
 */
#include "games/game27/game27.h"

#include "gameplay/drag_drop/multiple_items_holder.h"
#include "gameplay/kit/scenery.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

const std::string kColours[] = {"red", "yellow", "blue"};

class Game27Test : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_27"});
    WaitForShelf();
  }

  void WaitForShelf() {
    AdvanceUntil([this] { return !The<Game27DragAndDrop>().isTouchBlocked; });
  }
  int Iteration() const { return The<Game27Controller>().GetIterationCount(); }
  static Skeleton& Bear(const std::string& colour) {
    return ObjectNamed(colour + "-bear").Require<Skeleton>();
  }
  void Give(const std::string& colour, const std::string& thing) {
    Drag(colour + "-" + thing, colour + "-slot");
  }

  // Returns in the frame in which the last one counts.
  void GiveAll(const std::string& thing) {
    WaitForShelf();
    // Read before the first item is given. Read later, it might already hold the new count, and
    // the wait below would look for one more.
    const int iteration = Iteration();
    for (const auto& colour : kColours) {
      Give(colour, thing);
      Advance(0.6s);
    }
    AdvanceUntil([&] { return Iteration() > iteration; }, 3s);
  }
};

TEST_F(Game27Test, TheNearestBearWondersAtAWrongItemAndCanStillBeTickled) {
  const Vec2 home = PositionOf("red-hat");
  Drag("red-hat", "blue-slot");
  Step(2);
  EXPECT_EQ(Bear("blue").CurrentName(), "wrong");
  EXPECT_EQ(Bear("red").CurrentName(), "idle");

  Tap(PositionOf("blue-bear") + Vec2(1, 3.8f));
  Step(2);
  EXPECT_EQ(Bear("blue").CurrentName(), "tap");
  Advance(2s);
  EXPECT_THAT(PositionOf("red-hat"), IsNear(home));
}

// If each sprite counted, the two added pictures could bring this one hat to the three that a
// round takes, and the iteration would move on from 0.
TEST_F(Game27Test, AnItemOfSeveralSpritesCountsOnce) {
  SceneObject& hat = ObjectNamed("red-hat");
  auto& holder = hat.Require<MultipleItemsHolder>();
  for (int i = 0; i < 2; ++i) {
    holder.rendObjects.push_back(AddPicture(hat, "props/daisy", {0, 0}, 1));
    holder.childPositions.push_back(holder.childPositions[0]);
  }
  Give("red", "hat");
  Advance(3s);
  EXPECT_EQ(Bear("red").AttachmentOf("hat"), "hat");
  EXPECT_EQ(Iteration(), 0);
}

TEST_F(Game27Test, TheRowClosesUpAlsoForAnItemThatIsFlyingHome) {
  // Beside the blue bear, touching no one.
  Drag("red-hat", Vec2(8, 5));
  Press("blue-hat");
  MoveTo("blue-slot");
  Release();
  // Unless the red hat is still in the air here, the rest proves nothing about a flying item.
  ASSERT_TRUE(ObjectNamed("red-hat").Require<CommonDraggableElement>().isReturning);
  Advance(2s);

  const Vec2 red = PositionOf("red-hat");
  // Two hats are left, centred on x = 0 with 2.4 plus the spacing between their middles. A spacing
  // of 0.6 would put them at -1.5 and 1.5.
  EXPECT_NEAR(std::abs(red.x), (2.4f + The<HorizontalShelf>()._spacing) / 2, 0.01f);
  EXPECT_THAT(PositionOf("yellow-hat"), IsNear(Vec2(-red.x, red.y)));
}

TEST_F(Game27Test, AfterTheShowerTheBearsStandBareheadedHoweverTheyAreTapped) {
  GiveAll("hat");
  GiveAll("duck");
  GiveAll("sponge");
  const float seatedY = PositionOf("red-slot").y;
  ForgetSounds();
  // The hats must still be on at 2.7 s and off at 2.9 s, measured from the frame in which the last
  // sponge counted.
  Advance(2.7s);
  EXPECT_EQ(Bear("red").AttachmentOf("hat"), "hat");
  EXPECT_EQ(Bear("red").CurrentName(1), "bubbles");
  EXPECT_EQ(Bear("red").CurrentName(2), "duck-swim");
  EXPECT_EQ(Bear("red").CurrentName(3), "foam");
  Advance(0.2s);
  for (const auto& colour : kColours) EXPECT_EQ(Bear(colour).AttachmentOf("hat"), "");

  for (int taps = 0; taps < 55; ++taps) Tap("red-slot");
  for (const auto& colour : kColours) EXPECT_EQ(Bear(colour).CurrentName(), "jump");
  EXPECT_THAT(SoundsPlayed(), Not(Contains("giggle")));
  EXPECT_GT(PositionOf("red-slot").y, seatedY);

  WaitForShelf();
  Drag("red-towel", "blue-slot");
  Step(2);
  EXPECT_EQ(Bear("red").CurrentName(), "idle-stand");
  EXPECT_EQ(Bear("blue").CurrentName(), "wrong-stand");
}

TEST_F(Game27Test, TheTowelsEndTheGameWithADance) {
  for (const char* thing : {"hat", "duck", "sponge", "towel"}) GiveAll(thing);
  for (const char* slot : {"towel-top", "arm-R-towel-btm"})
    EXPECT_EQ(Bear("blue").AttachmentOf(slot), slot);
  for (const char* slot : {"arm-L", "arm-R"}) EXPECT_EQ(Bear("blue").AttachmentOf(slot), "");
  The<Game27Controller>().StartHint();

  // By 4.9 s "towel" has given way to "fun", which a tap must not break off.
  Advance(4.6s);
  EXPECT_EQ(Bear("blue").CurrentName(), "towel");
  Advance(0.3s);
  Tap("blue-slot");
  Step(2);
  EXPECT_EQ(Bear("blue").CurrentName(), "fun");
  EXPECT_FALSE(Logged("GAME FINISHED"));
  Advance(2s);
  EXPECT_EQ(TimesLogged("GAME FINISHED"), 1);
  EXPECT_THAT(SoundsPlayed(), IsSupersetOf({"hat", "ducks", "shower", "jump", "towel", "dance"}));
}

}  // namespace
}  // namespace Korrelo::Lumeta
