// What each game answers when an item is let go on another item's place, or far from every place.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/widgets/pulse_animation_manager.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/ui_skeleton.h"
#include "gameplay/drag_drop/drag_and_drop_core.h"
#include "gameplay/runner/draggable.h"
#include "launcher/game_table.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using Places = std::vector<Ref<SceneObject>>;

struct Answer {
  // Among the sounds that the drop starts.
  std::vector<std::string> sounds;
  // A friend of the scene shakes its head.
  bool isFriendPuzzled = false;

  friend void PrintTo(const Answer& answer, std::ostream* out) {
    *out << fmt::format("[{}], {}", fmt::join(answer.sounds, ", "),
                        answer.isFriendPuzzled ? "a friend is puzzled" : "no friend is puzzled");
  }
};

MATCHER_P(Answers, expected, "") {
  return expected.isFriendPuzzled == arg.isFriendPuzzled &&
         std::ranges::all_of(expected.sounds, [&](const auto& sound) {
           return std::ranges::count(arg.sounds, sound);
         });
}

struct Row {
  std::string game;
  Answer wrongPlace;
  Answer emptySpace;
  bool hasEmptySpace = true;
  bool isPlayedByDrops = true;

  friend void PrintTo(const Row& row, std::ostream* out) { *out << row.game; }
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0f, 1.0f);
  return Distance(point, from + along * share);
}

DragAndDropCore* DragAndDrop() { return FindFirst<DragAndDropCore>(); }

// Any item that can be picked up now.
Places ReadyItems() {
  Places items;
  for (const auto& item : FindAll<Draggable>()) {
    if (item->IsDraggable) items.emplace_back(item->Object());
  }
  for (const auto& item : FindAll<CommonDraggableElement>()) {
    const auto* collider = item->Object().Get<Collider>();
    if (!item->IsInstalled() && collider && collider->IsEnabled() &&
        std::abs(item->Object().Position().y) < 5) {
      items.emplace_back(item->Object());
    }
  }
  return items;
}

// Every place that some item belongs to, and the parts of a drawing to be coloured in.
Places AllPlaces() {
  Places places;
  for (const auto& slot : FindAll<Slot>()) places.emplace_back(slot->Object());
  if (auto* dragAndDrop = DragAndDrop())
    std::ranges::copy(dragAndDrop->slots, std::back_inserter(places));
  for (const auto& item : FindAll<CommonDraggableElement>()) {
    std::ranges::copy(item->slotObjects, std::back_inserter(places));
  }
  for (const auto& piece : FindAll<PulseAnimationManager>()) places.emplace_back(piece->Object());
  std::erase_if(places, [](const auto& place) { return !place->IsActive(); });
  return places;
}

bool Belongs(SceneObject& item, SceneObject& place) {
  if (auto* draggable = item.Get<Draggable>()) {
    auto* slot = place.Get<Slot>();
    return slot && slot->IsCorrectSlot(draggable->correctSlotName);
  }
  return std::ranges::count(item.Require<CommonDraggableElement>().slotObjects, Ref(place)) > 0;
}

// How near to a slot a drop counts.
float Reach(SceneObject& item) {
  if (auto* draggable = item.Get<Draggable>()) return draggable->raycastRadius;
  return DragAndDrop()->_settings.onMouseReleaseFactor;
}

// How near to one of its slots a held item flies in by itself.
float FlyingInReach(SceneObject& item, SceneObject& slot) {
  if (item.Get<Draggable>()) return 1.5f;
  const auto* drawable = slot.Get<Drawable>();
  const float size = drawable ? Length(drawable->Bounds().Size()) : 0;
  return std::max(1.5f, size * DragAndDrop()->_settings.autoInstallFactor + 0.3f);
}

// Let go at that point, the item would be judged by one of its own slots.
bool IsJudgedRight(SceneObject& item, Vec2 point, const Places& places) {
  if (item.Get<Draggable>()) {
    // The first slot in reach that is its own takes it.
    return std::ranges::any_of(places, [&](const Ref<SceneObject>& own) {
      return Belongs(item, *own) && Distance(own->Position(), point) < Reach(item) + 0.3f;
    });
  }
  // The nearest slot judges it.
  SceneObject* nearest = nullptr;
  for (const auto& slot : DragAndDrop()->slots) {
    if (!nearest || Distance(slot->Position(), point) < Distance(nearest->Position(), point)) {
      nearest = slot.Get();
    }
  }
  return nearest && Belongs(item, *nearest) &&
         Distance(nearest->Position(), point) < Reach(item) + 0.3f;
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
    if (!IsJudgedRight(item, point, places) && !PassesOwn(item, point, places)) return place.Get();
  }
  return nullptr;
}

struct Emptiest {
  Vec2 point;
  // From there to the nearest place or item.
  float room = 0;
};

// The point of the play area farthest from every place and item.
Emptiest EmptySpace(SceneObject& item) {
  Places places = AllPlaces();
  Places near = places;
  for (const auto& other : FindAll<Draggable>()) near.emplace_back(other->Object());
  for (const auto& other : FindAll<CommonDraggableElement>()) near.emplace_back(other->Object());
  // A slot may take its items anywhere among its points.
  for (const auto& points : FindAll<StickPointsSearcher>()) {
    for (const auto& point : points->stickPointsParent->Children()) near.emplace_back(*point);
  }
  Emptiest best{.room = -1};
  for (float x = -6; x <= 4; x += 0.25f) {
    for (float y = -3.5f; y <= 3.5f; y += 0.25f) {
      const Vec2 point(x, y);
      if (PassesOwn(item, point, places)) continue;
      float room = Distance(point, item.Position()) - 1;
      for (const auto& place : near) {
        if (place->IsActive() && place.Get() != &item)
          room = std::min(room, Distance(place->Position(), point));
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

class WrongDrop : public AppTest, public testing::WithParamInterface<Row> {
 protected:
  // The item that the hint's hand sets off from, once the hand is seen: the game is ready for it.
  SceneObject* WaitForHintedItem() {
    bool wasHidden = false;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      const Ref<SceneObject> hand = FindObject("HintHand", Search::IncludeInactive);
      const auto* sprite = hand ? hand->GetInChildren<SpriteRenderer>() : nullptr;
      const float alpha = sprite && sprite->IsActiveAndEnabled() ? sprite->Alpha() : 0;
      wasHidden = wasHidden || alpha == 0;
      if (alpha > 0 && wasHidden) {
        const Vec2 from = hand->Position();
        Advance(1s);
        return NearestReadyItem(from);
      }
      Step();
    }
    return nullptr;
  }

  static SceneObject* NearestReadyItem(Vec2 point) {
    SceneObject* nearest = nullptr;
    for (const auto& item : ReadyItems()) {
      if (Distance(item->Position(), point) > 1.5f) continue;
      if (!nearest || Distance(item->Position(), point) < Distance(nearest->Position(), point)) {
        nearest = item.Get();
      }
    }
    return nearest;
  }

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

TEST_P(WrongDrop, IsAnsweredAlike) {
  const Row& row = GetParam();
  Launch({.scene = row.game, .screen = {2048, 1536}, .seed = 1});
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
  const auto [empty, room] = EmptySpace(*item);
  if (!row.hasEmptySpace) {
    EXPECT_LT(room, Reach(*item)) << "there is room at " << ToString(empty);
    return;
  }
  ASSERT_GT(room, Reach(*item) + 0.2f) << "the emptiest place is " << ToString(empty);
  EXPECT_THAT(DropAt(*item, empty), Answers(row.emptySpace))
      << item->Name() << " at " << ToString(empty);
}

// The soft "wrong" and a puzzled friend, but where a game's own rules say otherwise.
std::vector<Row> Rows() {
  const Answer kWrong{{"wrong"}, true};
  const std::map<std::string, Row> exceptions{
      // Its diners answer only a drop on their own plates.
      {"Game_14", {.emptySpace = {{"wrong"}, false}}},
      // Its beds reach over the whole field.
      {"Game_17", {.hasEmptySpace = false}},
      // Played by taps alone.
      {"Game_19", {.isPlayedByDrops = false}},
      {"Game_24", {.isPlayedByDrops = false}},
      // The friends have voices of their own as well.
      {"Game_27",
       {.wrongPlace = {{"wrong", "puzzled"}, true}, .emptySpace = {{"wrong", "puzzled"}, true}}},
      // Another part of the drawing is as wrong as the space beside it.
      {"Game_28", {.wrongPlace = {{"wrong", "oh"}, true}, .emptySpace = {{"wrong", "oh"}, true}}},
  };
  std::vector<Row> rows;
  for (const GameScene& game : GameScenes()) {
    Row row{.game = game.name, .wrongPlace = kWrong, .emptySpace = kWrong};
    if (const auto found = exceptions.find(game.name); found != exceptions.end()) {
      const Row& exception = found->second;
      if (!exception.isPlayedByDrops) continue;
      if (!exception.wrongPlace.sounds.empty()) row.wrongPlace = exception.wrongPlace;
      if (!exception.emptySpace.sounds.empty()) row.emptySpace = exception.emptySpace;
      row.hasEmptySpace = exception.hasEmptySpace;
    }
    rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Every, WrongDrop, testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.game; });

}  // namespace
}  // namespace Korrelo::Lumeta
