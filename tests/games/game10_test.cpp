/*
 * Drives the Game_10 scene, where an object on the table is a slot and three candidates wait
 * beside it, one of which fits. The right drop sweeps the others away, plays the object's scene
 * and then makes room for the next object, until the fifth ends the game. SetUp just launches, so
 * each test waits for the candidates itself and can also act before they are ready.
 */
#include <algorithm>
#include <map>

#include "gameplay/runner/object_spawner.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;

class Game10 : public AppTest {
 protected:
  void SetUp() override { Launch({.scene = "Game_10"}); }

  static bool IsReady(const Ref<Draggable>& item) { return item->IsDraggable; }

  void WaitForCandidates() {
    AdvanceUntil([] { return std::ranges::count_if(FindAll<Draggable>(), IsReady) == 3; }, 8s);
  }

  // An active one that does, or does not, fit the object on the table.
  Ref<Draggable> Candidate(bool fits) {
    // The slot's current name decides what fits, so the answer changes with each object. The
    // result is null while no such candidate is active, as early in the entry.
    for (const auto& item : FindAll<Draggable>()) {
      if ((item->correctSlotName == The<Slot>().slotName) == fits) return item;
    }
    return nullptr;
  }
};

TEST_F(Game10, EachObjectComesOnceAndPlaysItsScene) {
  struct Ending {
    std::string objectSprite;
    std::string itemSprite;  // Empty when it has faded away.
    Vec2 itemFromSlot;
    std::string sound;
  };
  // Keyed by name, so the test does not depend on the order in which the objects come.
  std::map<std::string, Ending> endings = {
      {"lamp", {"lamp-lit", "", {0, 0}, "light"}},
      {"clock", {"clock-awake", "", {0, 0}, "cuckoo"}},
      {"kettle", {"kettle", "cup-full", {4.3f, -3}, "pour"}},
      {"vase", {"vase", "bouquet", {0, 2}, "bloom"}},
      {"bracket", {"bracket", "candle-lit", {0, 1.5f}, "flame"}},
  };
  while (!endings.empty()) {
    WaitForCandidates();
    SceneObject& object = The<Slot>().Object();
    SCOPED_TRACE(object.Name());
    // Taking the entry out makes a second visit of the same object fail the assertion below, and
    // leaves the map empty in the last round.
    const auto entry = endings.extract(object.Name());
    ASSERT_TRUE(entry);
    const Ending& ending = entry.mapped();
    SceneObject& item = Candidate(true)->Object();
    // The name is read before the drop, which sweeps this candidate away.
    const std::string other = Candidate(false)->SpriteName();

    Drag(item, object);
    Advance(300ms);
    // The dropped item is the one still found; the two wrong candidates have gone in a puff.
    EXPECT_EQ(FindAll<Draggable>().size(), 1u);
    EXPECT_TRUE(IsActive(other + "-puff"));

    Advance(3s);
    EXPECT_EQ(Sight(object).sprite, ending.objectSprite);
    // An item that has faded out counts as having no sprite, to match the empty string in the
    // table.
    EXPECT_EQ(Sight(item).alpha > 0 ? Sight(item).sprite : "", ending.itemSprite);
    EXPECT_THAT(item.Position() - object.Position(), IsNear(ending.itemFromSlot));
    EXPECT_THAT(SoundsPlayed(), Contains(ending.sound));

    Advance(1s);
    if (endings.empty()) {
      EXPECT_FALSE(IsActive(object.Name() + "-puff")) << "the game ends on the finished object";
      EXPECT_TRUE(object.IsActive());
      EXPECT_EQ(Sight(object).sprite, ending.objectSprite);
      EXPECT_EQ(Sight(item).alpha > 0 ? Sight(item).sprite : "", ending.itemSprite);
      break;
    }
    EXPECT_TRUE(IsActive(object.Name() + "-puff"));
    EXPECT_FALSE(item.IsActive());
    // The used item returns to the spawner under the sprite of its own name, so one that ended as
    // cup-full is fit to be used again.
    EXPECT_EQ(item.Parent(), &ObjectSpawner::Instance->Object());
    EXPECT_EQ(item.Require<Draggable>().SpriteName(), item.Name());
  }
  AdvanceUntil([&] { return IsActive("FinalPanel"); }, 3s);
  EXPECT_EQ(FindAll<Slot>().size(), 1u);
}

TEST_F(Game10, TheQuickestDropLeavesNoCandidateBehind) {
  // The fitting candidate can be absent at first, so it is tested before it is asked whether it is
  // ready.
  AdvanceUntil([&] { return Candidate(true) && IsReady(Candidate(true)); }, 3s);
  Press(Candidate(true));
  MoveTo(The<Slot>());
  Release();
  Advance(2s);
  EXPECT_TRUE(ObjectSpawner::IsZeroActiveDraggables());
  WaitForCandidates();
}

TEST_F(Game10, AWrongCandidateSweptAwayInMidWiggleLiesStillInThePool) {
  WaitForCandidates();
  const Ref<Draggable> wrong = Candidate(false);
  // The wrong drop comes first and the right one straight after it, so the wrong candidate is
  // swept away while still moving.
  Drag(wrong, The<Slot>());
  Press(Candidate(true));
  MoveTo(The<Slot>());
  Release();
  Advance(200ms);
  // The place is noted once the sweep has begun; a wiggle that went on in the pool would shift it
  // during the next two seconds.
  const Vec2 place = wrong->Object().Position();
  Advance(2s);
  EXPECT_FALSE(wrong->Object().IsActive());
  EXPECT_THAT(wrong->Object().Position(), IsNear(place));
  EXPECT_EQ(wrong->Object().Rotation(), 0);
}

}  // namespace
}  // namespace Korrelo::Lumeta
