// What each game answers when an item is let go on another item's place, or on no place at all.

#include <fmt/format.h>

#include <map>

#include "engine/render/camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/ui_skeleton.h"
#include "gameplay/targets/drop_target.h"
#include "launcher/game_table.h"
#include "tests/system/drops.h"

namespace Korrelo::Lumeta {
namespace {

using namespace Drops;

struct Answer {
  // Among the sounds that the drop starts.
  std::vector<std::string> sounds;
  // None of these.
  std::vector<std::string> silent;
  // A friend of the scene shakes its head.
  bool isFriendPuzzled = false;

  friend void PrintTo(const Answer& answer, std::ostream* out) {
    *out << fmt::format("[{}] but not [{}], {}", fmt::join(answer.sounds, ", "),
                        fmt::join(answer.silent, ", "),
                        answer.isFriendPuzzled ? "a friend is puzzled" : "no friend is puzzled");
  }
};

MATCHER_P(Answers, expected, "") {
  const auto played = [&](const auto& sound) { return std::ranges::count(arg.sounds, sound) > 0; };
  return expected.isFriendPuzzled == arg.isFriendPuzzled &&
         std::ranges::all_of(expected.sounds, played) &&
         std::ranges::none_of(expected.silent, played);
}

struct Row {
  std::string game;
  Answer wrongPlace;
  Answer noPlace;
  IVec2 screen{2048, 1536};
  bool isPlayedByDrops = true;

  friend void PrintTo(const Row& row, std::ostream* out) { *out << row.game; }
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0f, 1.0f);
  return Distance(point, from + along * share);
}

// The picture, moved to have its centre there.
Rect PictureAt(const Rect& picture, Vec2 point) { return Rect::Around(point, picture.Size()); }

bool TouchesOwn(SceneObject& item, const Rect& picture, const Places& places) {
  return std::ranges::any_of(places, [&](const Ref<SceneObject>& own) {
    return Belongs(item, *own) && Touching(picture.Grown(0.3f), *own, Reach(item) + 0.3f);
  });
}

// How near to one of its slots a held item flies in by itself.
float FlyingInReach(SceneObject& item, SceneObject& slot) {
  if (item.Get<Draggable>()) return 1.5f;
  const auto* drawable = slot.Get<Drawable>();
  const float size = drawable ? Length(drawable->Bounds().Size()) : 0;
  return std::max(1.5f, size * DragAndDrop()->_settings.autoInstallFactor + 0.3f);
}

// Carried there in a straight line, it would fly into one of its own slots on the way.
bool PassesOwn(SceneObject& item, Vec2 point, const Places& places) {
  return std::ranges::any_of(places, [&](const Ref<SceneObject>& own) {
    return Belongs(item, *own) &&
           DistanceToSegment(own->Position(), item.Position(), point) < FlyingInReach(item, *own);
  });
}

// A place that the item does not belong to, and that is not its own in disguise.
SceneObject* WrongPlace(SceneObject& item) {
  const Places places = AllPlaces();
  for (const auto& place : places) {
    const Vec2 point = place->Position();
    if (Belongs(item, *place) || Distance(point, item.Position()) < 2) continue;
    if (!TouchesOwn(item, PictureAt(PictureOf(item), point), places) &&
        !PassesOwn(item, point, places)) {
      return place.Get();
    }
  }
  return nullptr;
}

struct Emptiest {
  Vec2 point;
  // From the item's picture there to the nearest place or item.
  float room = 0;
};

// The point of the play area where the item's picture, as it is held, lies farthest from every
// place and item.
Emptiest EmptySpace(SceneObject& item, const Rect& held) {
  const Places places = AllPlaces();
  Places near;
  for (const auto& other : FindAll<Draggable>()) near.emplace_back(other->Object());
  for (const auto& other : FindAll<CommonDraggableElement>()) near.emplace_back(other->Object());
  // A slot may take its items anywhere among its points.
  for (const auto& points : FindAll<StickPointsSearcher>()) {
    for (const auto& point : points->stickPointsParent->Children()) near.emplace_back(*point);
  }
  Emptiest best{.room = -1};
  // Within reach of a finger, clear of the back button.
  const Rect view = Camera::Main()->ViewBounds().Grown(-1);
  for (float x = view.min.x; x <= view.max.x; x += 0.25f) {
    for (float y = view.min.y; y <= view.max.y - 1; y += 0.25f) {
      const Vec2 point(x, y);
      if (PassesOwn(item, point, places)) continue;
      const Rect picture = PictureAt(held, point);
      float room = Distance(point, item.Position()) - 1;
      for (float grown = 0; grown < room; grown += 0.1f) {
        const bool touches = std::ranges::any_of(places, [&](const Ref<SceneObject>& place) {
          return Touching(picture.Grown(grown), *place, Reach(item) + grown).has_value();
        });
        if (touches) room = grown;
      }
      for (const auto& other : near) {
        if (other->IsActive() && other.Get() != &item)
          room = std::min(room, Distance(other->Position(), point));
      }
      if (room > best.room) best = {point, room};
    }
  }
  return best;
}

bool IsAnyonePuzzled() {
  const auto isPuzzled = [](const Puppet& puppet) {
    for (int track = 0; track < 3; ++track) {
      if (puppet.CurrentName(track).starts_with("wrong")) return true;
    }
    return false;
  };
  return std::ranges::any_of(FindAll<Skeleton>(), [&](const auto& it) { return isPuzzled(*it); }) ||
         std::ranges::any_of(FindAll<UiSkeleton>(), [&](const auto& it) { return isPuzzled(*it); });
}

class WrongDrop : public DropTest, public testing::WithParamInterface<Row> {
 protected:
  // Carries the item there, lets go and watches for a second and a half.
  Answer DropAt(SceneObject& item, Vec2 point) {
    Press(item);
    SlideTo(point);
    Advance(100ms);
    ForgetSounds();
    Release();
    Answer answer;
    for (int frame = 0; frame < 90; ++frame) {
      Step();
      answer.isFriendPuzzled = answer.isFriendPuzzled || IsAnyonePuzzled();
    }
    answer.sounds = SoundsPlayed();
    Advance(3s);
    return answer;
  }
};

TEST_P(WrongDrop, IsAnsweredOnlyOnAWrongPlace) {
  const Row& row = GetParam();
  Launch({.scene = row.game, .screen = row.screen, .seed = 1});
  SceneObject* hinted = WaitForHintedItem();
  ASSERT_NE(hinted, nullptr) << "no hint showed an item";
  const std::string name = hinted->Name();

  SceneObject* item = hinted;
  SceneObject* wrong = WrongPlace(*item);
  for (const auto& other : ReadyItems()) {
    if (wrong) break;
    item = other.Get();
    wrong = WrongPlace(*item);
  }
  ASSERT_NE(wrong, nullptr) << "no item has a wrong place";
  const std::string onWrong = item->Name() + " on " + wrong->Name();
  EXPECT_THAT(DropAt(*item, wrong->Position()), Answers(row.wrongPlace)) << onWrong;

  item = &ObjectNamed(name);
  const auto [empty, room] = EmptySpace(*item, HeldPicture(*item));
  ASSERT_GT(room, 0.2f) << "the emptiest place is " << ToString(empty);
  EXPECT_THAT(DropAt(*item, empty), Answers(row.noPlace))
      << item->Name() << " at " << ToString(empty);
}

// The soft "wrong" and a puzzled friend on a wrong place, and neither on no place, but where a
// game's own rules say more.
std::vector<Row> Rows() {
  const Answer kWrong{.sounds = {"wrong"}, .isFriendPuzzled = true};
  const Answer kNeutral{.silent = {"wrong"}};
  const std::map<std::string, Row> exceptions{
      // A held piece is as large as a cell of the board, which fills a square room.
      {"Game_18", {.screen = {2960, 1440}}},
      {"Game_19", {.isPlayedByDrops = false}},
      {"Game_24", {.isPlayedByDrops = false}},
      // The friends have voices of their own as well.
      {"Game_27",
       {.wrongPlace = {{"wrong", "puzzled"}, {}, true}, .noPlace = {{}, {"wrong", "puzzled"}}}},
      {"Game_28", {.wrongPlace = {{"wrong", "oh"}, {}, true}, .noPlace = {{}, {"wrong", "oh"}}}},
  };
  std::vector<Row> rows;
  for (const GameScene& game : GameScenes()) {
    Row row{.game = game.name, .wrongPlace = kWrong, .noPlace = kNeutral};
    if (const auto found = exceptions.find(game.name); found != exceptions.end()) {
      const Row& exception = found->second;
      if (!exception.isPlayedByDrops) continue;
      if (!exception.wrongPlace.sounds.empty()) row.wrongPlace = exception.wrongPlace;
      if (!exception.noPlace.silent.empty()) row.noPlace = exception.noPlace;
      row.screen = exception.screen;
    }
    rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Every, WrongDrop, testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.game; });

}  // namespace
}  // namespace Korrelo::Lumeta
