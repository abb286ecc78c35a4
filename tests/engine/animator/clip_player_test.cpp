/*
 * Checks that a second trigger on a ClipPlayer stops the running clip midway and that the new
 * clip's last value stays.
 */
#include "engine/animator/clip_player.h"

#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using Clips = EngineTest;

TEST_F(Clips, ATriggerCutsTheClipThatPlaysAndHoldsItsOwnEnd) {
  SceneObject& bubble = Open().AddObject("bubble");
  auto& player = bubble.Add<ClipPlayer>();
  player.clips = {{"Pop", 2, [](SceneObject& object, float t) { object.SetScale(t); }},
                  {"Hide", 0.2f, [](SceneObject& object, float t) { object.SetScale(1 - t); }}};
  player.SetTrigger("Pop");
  Advance(1s);
  // Pop lasts 2 seconds, so after one second t is 1 / 2 = 0.5.
  EXPECT_NEAR(bubble.Scale().x, 0.5, 0.02);
  player.SetTrigger("Hide");
  // The unknown name causes the one expected fault and leaves Hide running to 1 - 1 = 0.
  player.SetTrigger("Unknown");
  Advance(2s);
  EXPECT_EQ(bubble.Scale().x, 0);
  ExpectFaults(1);
}

}  // namespace
}  // namespace Korrelo
