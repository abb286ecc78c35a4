// In every game where items go to places, an item let go while its picture just touches what its
// place draws goes in, and one let go just beyond it does not.

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "gameplay/targets/drop_target.h"
#include "launcher/game_table.h"
#include "tests/system/drops.h"

namespace Korrelo::Lumeta {
namespace {

using namespace Drops;
using testing::Contains;
using testing::Not;

// How far the pictures overlap for a drop just inside, and stay apart for one just outside.
constexpr float kInside = 0.1f;
constexpr float kOutside = 0.15f;

struct Shape {
  std::string game;
  IVec2 screen;
  int seed;
};

// A side of the place's body, and where the item's picture lies against it.
struct Side {
  std::string name;
  Vec2 outward;
};

const Side kSides[] = {{"top", {0, 1}}, {"left", {-1, 0}}, {"right", {1, 0}}, {"bottom", {0, -1}}};

// The item's picture against that side of the body, overlapping it by `depth` (apart when less than
// 0), centred on the body along the side.
Rect AgainstSide(const Rect& picture, const Rect& body, const Side& side, float depth) {
  const Vec2 size = picture.Size();
  Vec2 centre = body.Center();
  if (side.outward.y > 0) centre.y = body.max.y - depth + size.y / 2;
  if (side.outward.y < 0) centre.y = body.min.y + depth - size.y / 2;
  if (side.outward.x > 0) centre.x = body.max.x - depth + size.x / 2;
  if (side.outward.x < 0) centre.x = body.min.x + depth - size.x / 2;
  return Rect::Around(centre, size);
}

bool TouchesAnotherPlace(const Rect& picture, const SceneObject& own) {
  for (const auto& place : AllPlaces()) {
    if (place.Get() == &own) continue;
    if (Touching(picture, *place, 0.5f)) return true;
  }
  return false;
}

class EdgeDrop : public DropTest, public testing::WithParamInterface<Shape> {
 protected:
  // Carries the item until its picture covers `wanted`, and lets go.
  void DropWithPictureAt(SceneObject& item, const Rect& wanted, Vec2 outward) {
    Hold(item);
    Advance(300ms);
    // First to a point a little way out, round the place rather than over it, where the item has
    // settled into its held size.
    CarryPictureTo(item, wanted.Center() + outward * 0.8f);
    Advance(300ms);
    const Vec2 stage = Finger();
    const Vec2 fromFinger = item.Position() - stage;
    const Vec2 fromPicture = item.Position() - PictureOf(item).Center();
    SlideTo(wanted.Center() + fromPicture - fromFinger);
    Advance(100ms);
    ForgetSounds();
    Release();
    Step(2);
  }
};

// The own place judges a release there: it is the nearest of the places that the picture touches.
bool IsJudgedByOwn(const Rect& picture, const SceneObject& own) {
  const std::optional<Nearness> toOwn = Touching(picture, own, 0.5f);
  return toOwn && std::ranges::none_of(AllPlaces(), [&](const auto& place) {
           const std::optional<Nearness> nearness = Touching(picture, *place, 0.5f);
           return place.Get() != &own && nearness && *nearness <= *toOwn;
         });
}

struct Trial {
  Ref<SceneObject> item;
  Ref<SceneObject> place;
  Rect body;
  Rect held;
  const Side* side = nullptr;
};

TEST_P(EdgeDrop, TakesTheRightItemJustInsideItsPlaceAndNotJustOutside) {
  const Shape& shape = GetParam();
  Launch({.scene = shape.game, .screen = shape.screen, .seed = shape.seed});
  SceneObject* hinted = WaitForHintedItem();
  ASSERT_NE(hinted, nullptr) << "no hint showed an item";
  Places items{Ref(*hinted)};
  std::ranges::copy(ReadyItems(), std::back_inserter(items));

  // The hinted item, or else another, against a side of its place that lies clear of the others.
  Trial trial;
  const Rect view = Camera::Main()->ViewBounds();
  for (const auto& item : items) {
    if (trial.side) break;
    SceneObject* place = nullptr;
    for (const auto& candidate : AllPlaces()) {
      if (!place && Belongs(*item, *candidate)) place = candidate.Get();
    }
    ASSERT_NE(place, nullptr) << item->Name() << " has no place";
    const std::optional<Rect> body = TargetBody(*place);
    ASSERT_TRUE(body) << place->Name() << " draws nothing";

    const Rect held = HeldPicture(*item);
    // The side that faces the item first, which it reaches by the shortest way; it is carried round
    // the place to another.
    std::vector<const Side*> sides;
    for (const Side& side : kSides) sides.push_back(&side);
    std::ranges::sort(sides, std::greater{}, [&](const Side* side) {
      return Dot(side->outward, item->Position() - body->Center());
    });
    for (const Side* candidate : sides) {
      const Side& side = *candidate;
      const Rect outside = AgainstSide(held, *body, side, -kOutside);
      // The finger stays on the screen; a piece as large as the board may reach past its edge.
      const bool isSeen = view.Grown(-0.3f).Contains(outside.Center());
      // Let go nearer to where it was picked up, it was only touched.
      const bool isCarried =
          Distance(AgainstSide(held, *body, side, kInside).Center(), held.Center()) > 1.5f &&
          Distance(outside.Center(), held.Center()) > 1.5f;
      if (isSeen && isCarried && !TouchesAnotherPlace(outside.Grown(0.05f), *place) &&
          IsJudgedByOwn(AgainstSide(held, *body, side, kInside), *place)) {
        trial = {item, *place, *body, held, &side};
        break;
      }
    }
  }
  ASSERT_NE(trial.side, nullptr) << "no place has a side clear of the others";
  SceneObject& item = *trial.item;
  const std::string where =
      fmt::format("{} at the {} of {}", item.Name(), trial.side->name, trial.place->Name());

  DropWithPictureAt(item, AgainstSide(trial.held, trial.body, *trial.side, -kOutside),
                    trial.side->outward);
  EXPECT_FALSE(IsTaken(trial.item)) << where << ", just outside";
  Advance(2s);
  EXPECT_THAT(SoundsPlayed(), Not(Contains("wrong"))) << where << ", just outside";
  ASSERT_TRUE(trial.item);

  DropWithPictureAt(item, AgainstSide(trial.held, trial.body, *trial.side, kInside),
                    trial.side->outward);
  EXPECT_TRUE(IsTaken(trial.item)) << where << ", just inside";
  EXPECT_THAT(SoundsPlayed(), Not(Contains("wrong"))) << where << ", just inside";
  Advance(3s);
}

std::vector<Shape> Shapes() {
  std::vector<Shape> shapes;
  for (const GameScene& game : GameScenes()) {
    // Their parts are tapped, not dropped.
    const std::string_view name = game.name;
    if (name == "Game_19" || name == "Game_24") continue;
    // Another seed shuffles the games that lay out their places by chance another way.
    for (const auto& [screen, seed] : {std::pair{IVec2{2732, 2048}, 1},
                                       {IVec2{2960, 1440}, 1},
                                       {IVec2{1210, 1000}, 7},
                                       {IVec2{2400, 1080}, 7}}) {
      shapes.push_back({game.name, screen, seed});
    }
  }
  return shapes;
}

INSTANTIATE_TEST_SUITE_P(Every, EdgeDrop, testing::ValuesIn(Shapes()), [](const auto& info) {
  return fmt::format("{}x{}_{}", info.param.screen.x, info.param.screen.y, info.param.game);
});

}  // namespace
}  // namespace Korrelo::Lumeta
