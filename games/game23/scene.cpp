#include "app/widgets/vfx_manager.h"
#include "engine/tween/tween.h"
#include "gameplay/kit/drag_game_kit.h"
#include "gameplay/kit/effects.h"
#include "games/game23/game23.h"

namespace Korrelo::Lumeta::Game23 {
namespace {

constexpr int kRounds = 3;

struct Kind {
  CardType type;
  const char* picture;  // Its card is the same name with "-card".
};

// The spare cards of a round come from the top of this list, so those are easy to tell apart.
constexpr Kind kKinds[] = {
    {CardType::StrawBerry, "game23/strawberry"},
    {CardType::Teapot, "game23/teapot"},
    {CardType::Sun, "game23/sun"},
    {CardType::Tree, "game23/tree"},
    {CardType::Squirrel, "game23/squirrel"},
    {CardType::Comb, "game23/comb"},
    {CardType::Burger, "game23/burger"},
    {CardType::Brush, "game23/brush"},
    {CardType::Pizza, "game23/pizza"},
    {CardType::Nut, "game23/nut"},
    {CardType::Leaf, "game23/leaf"},
    {CardType::Spoon, "game23/spoon"},
};

// On the washing line, which sags.
constexpr Vec2 kSheets[] = {{-3.15f, 2.95f}, {-0.45f, 2.75f}, {2.25f, 2.75f}, {4.95f, 2.95f}};

constexpr float kBunnyScale = 0.7f;
// Where the bunny dances when the game is over.
constexpr Vec2 kBunnyOnTheBlanket{0.9f, -4.3f};

struct Place {
  Vec2 position;
  float rotation;
};

// On the blanket.
constexpr Place kPlaces[] = {
    {{-2.7f, -1.4f}, 3},    {{-0.3f, -1.35f}, -2}, {{2.1f, -1.4f}, 2},    {{4.5f, -1.35f}, -4},
    {{-2.85f, -3.75f}, -3}, {{-0.35f, -3.8f}, 2},  {{2.15f, -3.75f}, -2}, {{4.65f, -3.8f}, 3},
};

Card& AddCard(SceneObject& items, const Kind& kind) {
  auto& element =
      AddItem(items, std::string(kind.picture) + "-card", {.finalScale = 1.1f, .hasShadow = false});
  SceneObject& object = element.Object();
  AddPicture(object, "game23/card-shadow", {0.06f, -0.15f}, 0);
  object.SetScale(0);
  element.SetTouchable(false);

  auto& card = object.Add<Card>();
  card._cardType = kind.type;
  card._commonDraggableElement = element;
  card._cardSprite = kind.picture;
  return card;
}

void AddSheets(SceneObject& root, Game23Controller& game, CardObjectives& objectives) {
  SceneObject& slots = root.AddChild("Slots");
  for (const Vec2& position : kSheets) {
    SceneObject& sheet = AddPicture(slots, "game23/sheet", position, Order::kPlace, 1.1f).Object();
    sheet.SetName("Slot" + std::to_string(game._slots.size() + 1));
    game._slots.push_back(sheet);
    AddPicture(root, "game23/peg", position + Vec2(0, 1.36f), Order::kFront);

    SceneObject& objective = sheet.AddChild("Objective");
    objective.SetScale(0);
    objectives._objectives.push_back(objective.Add<SpriteRenderer>(Sprite(), Order::kPlace + 1));
  }
  objectives._finalScale = 0.8f;
}

// The last four cards come back onto the line, and the bunny hops onto the blanket for joy.
void HangUpTheLastCards(const Game23Controller& game, SceneObject& bunny) {
  constexpr float kGrowth = 0.35f;
  constexpr float kHop = 0.6f;
  const Game23::Iteration& last = game.GetIterations().at(game.GetIterationCount() - 1);
  for (const auto& card : last.GetDraggableElements()) {
    card->Scale(card->finalScaleValue, kGrowth, Ease::OutBack);
    VFXManager::Instance->Emit(kStarsEffect, card->Object().Position());
  }
  bunny.Run(Tween::Jump(bunny, kBunnyOnTheBlanket, 1.2f, 2, kHop));
  bunny.Run(Tween::Scale(bunny, kBunnyScale * 1.3f, kHop));
  Celebrate();
}

SceneObject& AddBeach(SceneObject& root) {
  SceneObject& bunny = AddSpectator(root, Friend::Rabbit, {-5.85f, -3.3f}, kBunnyScale).Object();
  AddAnimatedProp(root, "game23/boat", {-6.05f, 1.25f}, "horn");
  AddAnimatedProp(root, "game23/crab", {-5.9f, -4.95f}, "claws");
  return bunny;
}

}  // namespace

// Four pictures hang on a line at the seaside; their cards lie among others on a blanket.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game23/beach"});
  SceneObject& bunny = AddBeach(kit.root);

  auto& game = kit.root.Add<Game23Controller>();
  auto& objectives = kit.root.Add<CardObjectives>();
  auto& slotsManager = kit.root.Add<SlotsManager>();
  slotsManager._game23Controller = game;
  auto& dragAndDrop = kit.AddDragAndDrop<Game23DragAndDrop>();
  dragAndDrop._game23Controller = game;
  dragAndDrop._cardObjectives = objectives;
  dragAndDrop._settings.touch.rotateToFinalValue = false;  // It would give the right cards away.

  auto& wind = kit.items.AddChild("WrongCards").Add<MoveGameElement>();
  wind._moveOutSound = AudioClip("game23/sounds/gust");
  // The cards vanish two thirds into the move, and must have left the widest screen by then.
  wind._xValueToMoveOutOfScreen = 26;

  game._spawnSound = AudioClip("game23/sounds/deal");
  game._dragAndDropController = dragAndDrop;
  game._hintManager = kit.hints;
  game._slotsManager = slotsManager;
  game._moveGameElement = wind;
  game._cardObjectives = objectives;
  game._wrongDraggableParent = wind.Object();
  game._itemsDraggableParent = kit.items;
  game._finalPopUpCanvas = kit.popup;
  game._iterations.resize(kRounds);
  // Long enough for the bunny's leap.
  game._delayBeforeFinish = 1.2f;
  game.RoundsOver.Subscribe(game, [&game, &bunny] { HangUpTheLastCards(game, bunny); });

  AddSheets(kit.root, game, objectives);
  for (const Kind& kind : kKinds) game._cards.push_back(AddCard(kit.items, kind));
  for (const auto& [position, rotation] : kPlaces) {
    SceneObject& place = kit.root.AddChild("SpawnPosition", position);
    place.SetRotation(rotation);
    game._spawnPositions.push_back(place);
  }
}

}  // namespace Korrelo::Lumeta::Game23
