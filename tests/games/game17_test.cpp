/*
 * Drives the Game_17 scene, where three beds are each given seeds, then a watering can, then a
 * cart that gathers the crop. Give makes one such drop and waits a second, and Start launches at a
 * chosen screen size, while Visit reloads the scene within the same run. Several tests look inside
 * the track managers, because the state of plants and carts is not told by sounds alone.
 */
#include "games/game17/game17.h"

#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Game17 : public AppTest {
 protected:
  void Start(IVec2 screen = {1920, 1080}) {
    Launch({.scene = "Game_17", .screen = screen});
    Advance(3s);
  }

  void Visit() {
    Scenes::Load("Game_17");
    Advance(3s);
  }

  void Give(const std::string& thing, const std::string& crop) {
    // The names are put together from both words, so seeds and corn drag seeds-corn to
    // corn-track/DropArea.
    Drag(thing + "-" + crop, crop + "-track/DropArea");
    Advance(1s);
  }

  void GiveAll(const std::string& thing) {
    for (const char* crop : {"tomato", "corn", "aubergine"}) Give(thing, crop);
  }

  static std::vector<std::string> Only(std::string_view prefix, std::vector<std::string> sounds) {
    // The list is passed by value, so filtering leaves the caller's sounds untouched and keeps
    // their order.
    std::erase_if(sounds, [=](const std::string& sound) { return !sound.starts_with(prefix); });
    return sounds;
  }

  static Game17TrackManager& Tomatoes() {
    return ObjectNamed("tomato-track").Require<Game17TrackManager>();
  }
};

TEST_F(Game17, AnItemCountsAtTheFarEndOfItsOwnBedAndOnNoOther) {
  Start();
  const Vec2 home = PositionOf("seeds-corn");
  Drag("seeds-corn", "tomato-track/DropArea");
  Advance(2s);
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
  EXPECT_THAT(PositionOf("seeds-corn"), IsNear(home));

  Press("seeds-corn");
  // The area is centred at -0.3 and 12 wide on this screen, so its left edge lies at -6.3 and this
  // point is just inside it.
  MoveTo(PositionOf("corn-track") + Vec2(-5.9f, 1));
  Release();
  Advance(1s);
  EXPECT_THAT(SoundsPlaying(), Contains("seeds"));
}

TEST_F(Game17, TheScreensShapeSetsTheDropAreasAndTheLastPlant) {
  struct Band {
    int width;  // Of a screen 1000 high.
    float areaX, areaWidth;
    bool hasLastPlant;
  };
  Start();
  // The widths lie close to either side of the limits where the layout changes. The left edge
  // hardly moves, from -1.27 - 5.045 = -6.315 to -0.3 - 6 = -6.3, so it is the right edge that
  // gives way on narrow screens.
  for (const Band& band : {Band{1204, -1.27f, 10.09f, false}, Band{1210, -0.87f, 10.88f, false},
                           Band{1334, -0.87f, 10.88f, false}, Band{1340, -0.87f, 10.88f, true},
                           Band{1549, -0.4935f, 11.6329f, true}, Band{1560, -0.3f, 12, true}}) {
    SCOPED_TRACE(band.width);
    Resize({band.width, 1000});
    // Loading afresh tests the layout made at the start; the change in mid game has a test of its
    // own.
    Visit();
    const SceneObject& area = ObjectNamed("tomato-track/DropArea");
    EXPECT_FLOAT_EQ(area.LocalPosition().x, band.areaX);
    EXPECT_FLOAT_EQ(area.Scale().x, band.areaWidth);
    EXPECT_EQ(Tomatoes()._plantsManagers.back()->_plant->Object().IsActive(), band.hasLastPlant);

    ForgetSounds();
    for (const char* seeds : {"seeds-tomato", "seeds-corn", "seeds-aubergine"}) Tap(seeds);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("grab", "grab", "grab")) << "a tap counts as a drop";
  }
}

TEST_F(Game17, APropBesideTheFieldShowsOnlyWhereAllOfItIsOnTheScreen) {
  Start();
  for (const IVec2& screen : {IVec2(2560, 1600), IVec2(2960, 1440), IVec2(3200, 1400)}) {
    SCOPED_TRACE(screen.x);
    Resize(screen);
    Step();
    for (const char* prop : {"scarecrow", "duck"}) {
      // A hidden prop is fine on the narrower screens. The check after the loop keeps this from
      // passing with both props hidden throughout.
      if (!IsActive(prop)) continue;
      EXPECT_GE(Seen(prop).box->min.x, 0) << prop;
    }
  }
  EXPECT_TRUE(IsActive("scarecrow") && IsActive("duck")) << "the widest screen has room for both";
  Resize({2560, 1600});
  Step();
  EXPECT_FALSE(IsActive("scarecrow"));
}

// The shelf moves with the window, and the beds must keep clear of it.
TEST_F(Game17, TheDropAreasFollowTheWindowInMidGame) {
  struct Shape {
    IVec2 screen;
    float areaX, areaWidth;
  };
  Start();
  Give("seeds", "tomato");
  // 2048 by 1536 equals a width of 1333 in the table above, and 2400 by 1080 equals 2222, hence
  // the areas expected here.
  for (const Shape& shape : {Shape{{2048, 1536}, -0.87f, 10.88f}, Shape{{2400, 1080}, -0.3f, 12}}) {
    SCOPED_TRACE(shape.screen.x);
    Resize(shape.screen);
    Advance(1s);
    for (const char* crop : {"tomato", "corn", "aubergine"}) {
      const std::string area = std::string(crop) + "-track/DropArea";
      EXPECT_FLOAT_EQ(ObjectNamed(area).LocalPosition().x, shape.areaX);
      EXPECT_FLOAT_EQ(ObjectNamed(area).Scale().x, shape.areaWidth);
      EXPECT_LT(Seen(area).box->max.x, Seen("shelf").box->min.x);
      EXPECT_GT(Seen(area).box->min.x, 0);
    }
  }
  // The narrow window hid this plant while its bed was growing, and the wider one must not bring
  // it back halfway.
  EXPECT_FALSE(Tomatoes()._plantsManagers.back()->_plant->Object().IsActive())
      << "a plant that went under the shelf comes back in the middle of its growth";

  Give("seeds", "corn");
  // The window changes while the corn is being sown, and the can below must still work on that
  // bed.
  Resize({2048, 1536});
  Advance(1s);
  Give("seeds", "aubergine");
  Advance(1s);
  EXPECT_THAT(SoundsPlaying(), Contains("seeds").Times(1));
  Advance(6s);
  Give("can", "corn");
  EXPECT_THAT(SoundsPlaying(), Contains("water"));
}

TEST_F(Game17, TheBedsShareOneLoopingSoundAndLeavingEndsIt) {
  Start();
  Give("seeds", "corn");
  // The scene is left while the sowing sound loops, so nothing of it may be heard in the new one.
  Visit();
  EXPECT_THAT(SoundsPlaying(), Not(Contains("seeds")));

  Give("seeds", "tomato");
  Advance(2s);
  Give("seeds", "corn");
  EXPECT_THAT(SoundsPlaying(), Contains("seeds").Times(1));
  Advance(4s);
  // The tomatoes were sown about eight seconds ago and their bowl is leaving, but the corn began
  // some three seconds later and still needs the sound. It stops when the corn is done too.
  EXPECT_EQ(Tomatoes()._seedsBowl->CurrentName(), "disappear");
  EXPECT_THAT(SoundsPlaying(), Contains("seeds").Times(1));
  Advance(3s);
  EXPECT_THAT(SoundsPlaying(), Not(Contains("seeds")));
}

TEST_F(Game17, PlantsRipenAndFillTheCartFromTheLastOneThatIsShown) {
  // This screen is too narrow for the last plant, so the cart has to begin with the one before it.
  Start({2048, 1536});
  const Game17TrackManager& track = Tomatoes();
  const Skeleton& firstPlant = *track._plantsManagers.front()->_plant;
  const SpriteRenderer& load = *track._playerManager->_cartItems.front();
  GiveAll("seeds");
  Advance(8s);
  EXPECT_EQ(firstPlant.CurrentName(), "sprout-1-1");
  GiveAll("can");
  Advance(11s);
  EXPECT_EQ(firstPlant.CurrentName(), "sprout-4-4");

  Give("cart", "tomato");
  Advance(1800ms);
  EXPECT_THAT(Only("pick", SoundsPlayed()), ElementsAre("pick-1"));
  EXPECT_EQ(load.Alpha(), 0) << "the disabled plant has yielded crops";
  Advance(1500ms);
  EXPECT_EQ(load.Alpha(), 1);
  // The first plant is still ripe although the cart holds its first crop, which shows that picking
  // starts from the far end.
  EXPECT_EQ(firstPlant.CurrentName(), "sprout-4-4");
  Advance(8s);
  EXPECT_EQ(firstPlant.CurrentName(), "action");
  EXPECT_EQ(track._playerManager->Object().Scale(), Vec2(0));

  Give("cart", "corn");
  Advance(1800ms);
  // Nothing clears the sounds in this test, so the list joins the picks of both carts, and after
  // pick-4 it starts over.
  EXPECT_THAT(Only("pick", SoundsPlayed()),
              ElementsAre("pick-1", "pick-2", "pick-3", "pick-4", "pick-1", "pick-2", "pick-3"));

  Give("cart", "aubergine");
  // A hint is asked for while the last cart is at work, and it must not bring the end forward.
  The<Game17Controller>().StartHint();
  Advance(10s);
  EXPECT_FALSE(IsActive("FinalPanel")) << "the last cart is still on its way";
  AdvanceUntil([&] { return IsActive("FinalPanel"); }, 3s);
  for (const char* crop : {"tomato", "corn", "aubergine"}) {
    EXPECT_EQ(ObjectNamed(std::string(crop) + "-track/Harvester").Scale(), Vec2(0))
        << "a cart would stand in front of the bed's sign";
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
