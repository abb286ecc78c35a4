/*
 * Checks Game_5, where a picture is shown whole, falls into pieces and is put together again, and
 * the queue that activates objects one after another. The picture tests wait for an exact number
 * of movable pieces, because pieces exist before they can be dragged. The queue tests run in a
 * small scene of their own with three entries.
 */
#include <algorithm>
#include <set>

#include "games/game05/queued_activators.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Game5 : public AppTest {
 protected:
  void WaitForPieces(int count) {
    // Waits until exactly this many pieces can be moved, for at most 12 s. Pieces that are still
    // shown as part of the whole picture are not counted.
    AdvanceUntil(
        [&] {
          return std::ranges::count_if(FindAll<Draggable>(), [](const auto& piece) {
                   return piece->IsDraggable;
                 }) == count;
        },
        12s);
  }

  void Start() {
    Launch({.scene = "Game_5"});
    WaitForPieces(4);
  }

  SpriteRenderer& Preview(const std::string& piece) {
    return ObjectNamed(piece + "-slot").Require<SpriteRenderer>();
  }

  QueuedObjectsActivator& OpenQueueOfThree(bool isRandom, bool isSmooth) {
    Open([&](Scene& scene) {
      auto& queue = scene.AddObject("Queue").Add<QueuedObjectsActivator>();
      queue.isRandom = isRandom;
      queue.isSmoothFadeOut = isSmooth;
      for (const char* name : {"a", "b", "c"}) {
        SceneObject& entry = queue.Object().AddChild(name);
        entry.Add<SpriteRenderer>("props/apple");
        // Entries start hidden, so whatever is active later was activated by the queue.
        entry.SetActive(false);
      }
    });
    return The<QueuedObjectsActivator>();
  }
};

TEST_F(Game5, ThePictureIsShownWholeAndUntouchableThenFallsApartWithOneSound) {
  Launch({.scene = "Game_5"});
  AdvanceUntil([&] { return IsActive("hat"); }, 3s);
  Advance(1200ms);
  // The hat must ignore this drag. The loop below then finds each piece on its slot and in its
  // slot's drawing order.
  Drag("hat", Vec2(-3, -3));
  for (const std::string piece : {"snowball", "belly", "head", "hat"}) {
    EXPECT_THAT(PositionOf(piece), IsNear(PositionOf(piece + "-slot"))) << piece;
    EXPECT_EQ(Seen(piece).order, Preview(piece).Order()) << piece;
  }

  WaitForPieces(4);
  EXPECT_LT(PositionOf("hat").y, -3);
  // Four pieces fall, but the sound must play once and not once per piece.
  EXPECT_THAT(SoundsPlayed(), Contains("disassemble").Times(1));
}

TEST_F(Game5, OnlyThePlaceOfTheHeldPiecePulses) {
  Start();
  Press("hat");
  EXPECT_TRUE(Preview("hat").IsEnabled());
  EXPECT_FALSE(Preview("head").IsEnabled());
  // The pulse takes 500 ms from one extreme to the other, so these steps read high, low and high.
  for (const float alpha : {0.7f, 0.25f, 0.7f}) {
    Advance(500ms);
    EXPECT_NEAR(Preview("hat").Alpha(), alpha, 0.05f);
  }
  Release();
  EXPECT_FALSE(Preview("hat").IsEnabled());
}

TEST_F(Game5, TheLastTwoPiecesDroppedTogetherMoveOnByOnePicture) {
  Start();
  Drag("snowball", "snowball-slot");
  Drag("belly", "belly-slot");
  Press("head");
  SlideTo("head-slot");
  // A second finger takes over, which lets go of the head; the hat follows within its slide.
  Press("hat", 1);
  MoveTo("hat-slot", 1);
  Release(1);
  Release();
  Advance(1s);
  EXPECT_TRUE(IsActive("snowman-show"));
  // The rocket comes directly after the snowman. If both last pieces had ended the picture, the
  // game would have moved on twice and skipped it.
  EXPECT_TRUE(IsActive("rocket-places"));

  WaitForPieces(5);
  EXPECT_FALSE(IsActive("snowman-show"));
  EXPECT_EQ(ObjectSpawner::Instance->Spawnpoints.size(), 5u);
}

TEST_F(Game5, ARandomQueueShowsEachObjectOnceAndKeepsTheLast) {
  auto& queue = OpenQueueOfThree(/*isRandom=*/true, /*isSmooth=*/false);
  std::string shown;
  // ActivateNext runs after each look, so the first look sees what the queue shows unasked, and
  // the fourth comes after one call more than there are entries left.
  for (int turn = 0; turn < 4; ++turn, queue.ActivateNext()) {
    // Adds the name of every active entry. Two at once would make the text longer than the four
    // letters asserted below.
    for (const char* name : {"a", "b", "c"}) shown += IsActive(name) ? name : "";
  }
  ASSERT_EQ(shown.size(), 4u);
  // The first three letters, sorted by the set, must be a, b and c, whatever order the queue drew.
  EXPECT_THAT(std::set(shown.begin(), shown.end() - 1), ElementsAre('a', 'b', 'c'));
  EXPECT_EQ(shown[3], shown[2]);
}

TEST_F(Game5, ASmoothQueueFadesWhatItHasShownButNotItsLast) {
  auto& queue = OpenQueueOfThree(/*isRandom=*/false, /*isSmooth=*/true);
  // The third call finds no further entry, so c has to stay fully visible.
  for (int turn = 0; turn < 3; ++turn) queue.ActivateNext();
  Advance(1100ms);
  EXPECT_TRUE(IsActive("a"));
  EXPECT_THAT((std::vector{Seen("a").alpha, Seen("b").alpha, Seen("c").alpha}),
              ElementsAre(0, 0, 1));
}

}  // namespace
}  // namespace Korrelo::Lumeta
