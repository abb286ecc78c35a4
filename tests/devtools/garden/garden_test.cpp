/*
 * Drags the apple twice in the running Garden scene, once to a bare point and once onto Korrelo:
 * it must return home both times, but the munch may sound only after the second drag.
 */
#include "engine/ui/text.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::Not;

using GardenScene = AppTest;

TEST_F(GardenScene, TheAppleGoesHomeUnlessKorreloGetsIt) {
  Launch({.scene = "Garden"});
  EXPECT_THAT(SoundsPlaying(), Contains("menu-melody"));
  for (const auto& line : FindAll<Text>()) EXPECT_FALSE(line->HasMissingGlyphs());
  const Vec2 home = PositionOf("apple");

  Drag("apple", Vec2(5, 2));
  Advance(1s);
  EXPECT_THAT(PositionOf("apple"), IsNear(home));
  EXPECT_THAT(SoundsPlayed(), Not(Contains("munch")));

  Drag("apple", "Korrelo");
  Advance(2s);
  EXPECT_THAT(SoundsPlayed(), Contains("munch"));
  EXPECT_THAT(PositionOf("apple"), IsNear(home));
}

}  // namespace
}  // namespace Korrelo::Lumeta
