// What a screen shows of each prop and character, at the shapes of tablets, laptops and a long
// phone: nearly all of it, or nothing.

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "gameplay/kit/orders.h"
#include "gameplay/props/infinite_scroll.h"
#include "launcher/game_table.h"
#include "tests/support/app_test.h"
#include "tools/players/hint_follower.h"

namespace Korrelo::Lumeta {
namespace {

using testing::IsEmpty;

// The least share of its box that a picture cut by an edge of the screen must still show.
constexpr float kLeastShown = 0.9f;

struct Shape {
  const char* name;
  IVec2 size;
};

constexpr Shape kShapes[] = {{"4x3", {2048, 1536}},
                             {"16x10", {2560, 1600}},
                             {"16x9", {1366, 768}},
                             {"2_17x1", {2344, 1080}}};

// A picture, by the name of its object or of its sprite, in one scene or (with no scene) in all.
struct Named {
  const char* scene;
  const char* picture;
};

// Art that is drawn to run off the screen. A backdrop is one wherever it is, and so is what drifts
// across the screen on a conveyor; neither needs a line.
constexpr Named kBleeds[] = {
    // The start screen's strips of landscape, and the clouds and birds that drift across them.
    {"MainMenu", "land-"},
    {"MainMenu", "Life"},
    // The side shelf reaches past the top and the bottom.
    {"", "shelf"},
    // Hung from above the screen.
    {"Game_1", "mobile"},
    {"Game_3", "pinata"},
    {"Game_3", "lantern"},
    {"Game_6", "bird-cage"},
    {"Game_8", "airship"},
    {"Game_11", "canary"},
    // A palm whose canopy frames the beach, and holds the bell's rope.
    {"Game_4", "palm"},
    // The counter goes on beyond the right edge.
    {"Game_19", "counter-front"},
    // The breakfast table's cloth runs on past both sides.
    {"Game_14", "table"},
    // The bench that brings the hats, ducks, sponges and towels stands on the bottom edge.
    {"Game_27", "bench"},
};

bool Matches(const Named& named, const std::string& scene, const Drawable& picture,
             const std::string& sprite) {
  if (*named.scene != '\0' && scene != named.scene) return false;
  return picture.Object().Name().starts_with(named.picture) || sprite.starts_with(named.picture);
}

struct Case {
  std::string scene;
  Shape shape;

  friend void PrintTo(const Case& row, std::ostream* out) {
    *out << row.scene << " at " << row.shape.name;
  }
};

std::vector<Case> EachShapeOf(const std::vector<std::string>& scenes) {
  std::vector<Case> cases;
  for (const std::string& scene : scenes) {
    for (const Shape& shape : kShapes) cases.push_back({scene, shape});
  }
  return cases;
}

std::vector<std::string> EveryGame() {
  std::vector<std::string> games;
  for (const GameScene& game : GameScenes()) games.emplace_back(game.name);
  return games;
}

// The start screen, and every game.
std::vector<Case> EveryScreen() {
  std::vector<std::string> scenes = EveryGame();
  scenes.insert(scenes.begin(), "MainMenu");
  return EachShapeOf(scenes);
}

// The scene comes last, so that ./check -R 'Game_7$' runs all of its shapes.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
  return fmt::format("At{}_{}", info.param.shape.name, info.param.scene);
}

float Area(const Rect& box) { return std::max(0.0f, box.Width()) * std::max(0.0f, box.Height()); }

class WholeAtEveryShape : public AppTest, public testing::WithParamInterface<Case> {
 protected:
  // The pictures in the world that are partly on the screen, and how much of each it shows.
  std::vector<std::string> CutPictures() const {
    const Rect screen{{0, 0}, Vec2(GetParam().shape.size)};
    std::vector<std::string> cut;
    for (const SceneObject* object : World::Objects()) {
      if (!object->IsActiveInTree()) continue;
      for (const auto& component : object->Components()) {
        const auto* picture = dynamic_cast<const Drawable*>(component.get());
        const bool isProp =
            dynamic_cast<const SpriteRenderer*>(picture) || dynamic_cast<const Skeleton*>(picture);
        if (!isProp || !picture->IsEnabled() || picture->IsOverlay()) continue;
        if (picture->Order() == Order::kBackdrop) continue;
        const Appearance looks = picture->Describe();
        const float area = Area(looks.box);
        if (looks.alpha <= 0 || area <= 0) continue;
        // Less than a pixel's width of it is not seen.
        const Rect seen = looks.box.Intersection(screen);
        if (seen.Width() < 1 || seen.Height() < 1) continue;
        const float shown = Area(seen) / area;
        if (shown >= kLeastShown || IsExcused(*picture, looks.sprite)) continue;
        cut.push_back(
            fmt::format("{} ({}): {:.1f} % shown of [{:.0f} {:.0f} {:.0f} {:.0f}], "
                        "pixels from the bottom left",
                        object->Name(), looks.sprite, shown * 100, looks.box.min.x, looks.box.min.y,
                        looks.box.max.x, looks.box.max.y));
      }
    }
    return cut;
  }

 private:
  bool IsExcused(const Drawable& picture, const std::string& sprite) const {
    // The hint's hand points at things, and is no prop. The balloons and the flyer of the game's
    // end rise in from below the screen.
    if (picture.Object().Name() == "HintHand" || picture.Order() >= Order::kEnding) return true;
    if (picture.Object().GetInParents<InfiniteScroll>()) return true;
    const auto matches = [&](const Named& named) {
      return Matches(named, GetParam().scene, picture, sprite);
    };
    return std::ranges::any_of(kBleeds, matches);
  }
};

// A game is looked at once it waits for the child: when the hint's hand first shows.
TEST_P(WholeAtEveryShape, ShowsEachPropAndCharacterWholeOrNotAtAll) {
  const Case& row = GetParam();
  Launch({.scene = row.scene, .screen = row.shape.size});
  if (row.scene == "MainMenu") {
    Advance(2s);
  } else {
    const auto handShows = [] {
      const auto* hand = FindObject("HintHand", Search::IncludeInactive);
      const auto* sprite = hand ? hand->GetInChildren<SpriteRenderer>() : nullptr;
      return sprite && sprite->IsActiveAndEnabled() && sprite->Alpha() > 0;
    };
    AdvanceUntil(handShows, 20s);
  }
  EXPECT_THAT(CutPictures(), IsEmpty());
}

class WholeWhenDone : public WholeAtEveryShape {};

// And once the child is done: what the game ends on, as the pop-up opens over it.
TEST_P(WholeWhenDone, ShowsEachPropAndCharacterWholeOrNotAtAll) {
  const Case& row = GetParam();
  Launch({.scene = row.scene, .screen = row.shape.size});
  ASSERT_EQ(HintFollower(GetDriver()).PlayToEnd(), std::nullopt);
  EXPECT_THAT(CutPictures(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, WholeAtEveryShape, testing::ValuesIn(EveryScreen()), NameOf);
INSTANTIATE_TEST_SUITE_P(Every, WholeWhenDone, testing::ValuesIn(EachShapeOf(EveryGame())), NameOf);

}  // namespace
}  // namespace Korrelo::Lumeta
