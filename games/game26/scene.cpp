#include "app/sound/sfx_controller.h"
#include "engine/tween/tween.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game26/game26.h"

namespace Korrelo::Lumeta::Game26 {
namespace {

struct Chair {
  const char* pattern;
  Vec2 middle;
};

constexpr Chair kChairs[] = {
    {"dotted", {-5.15f, -0.1f}}, {"striped", {-1.35f, -0.1f}}, {"starry", {2.45f, -0.1f}}};

struct Kind {
  const char* name;
  float scaleOnShelf;
  float height;    // At which it comes to rest, above the chair's middle.
  Vec2 restScale;  // A cushion lies flat.
  int order;
  const char* sound;
};

// In this order, since the toy sits on the cushion and wears the hat.
constexpr Kind kKinds[] = {{"cushion", 0.92f, -0.72f, {1.1f, 0.72f}, 2, "plump"},
                           {"toy", 0.88f, 0.78f, {1, 1}, 3, "squeak"},
                           {"hat", 1.05f, 2.42f, {1, 1}, 4, "boing"}};

Sprite PictureOf(const Chair& chair, const char* thing) {
  return std::string("game26/") + chair.pattern + "-" + thing;
}

// Everything lands in the middle of its chair, and hops from there to where it belongs.
CommonDraggableElement& AddThing(SceneObject& items, const Chair& chair, const Kind& kind) {
  auto& thing = AddItem(items, PictureOf(chair, kind.name), {.scale = kind.scaleOnShelf});
  thing.putInPlaceSortingLayer = kind.order;
  thing.actionWhenPlaced = [&thing, kind] {
    SceneObject& object = thing.Object();
    thing.Run(
        Sequence()
            .Append(Tween::Jump(object, object.Position() + Vec2(0, kind.height), 0.9f, 1, 0.4f))
            .AppendCallback([kind] { SFXController::PlaySFX(kind.sound); })
            .Append(Tween::Scale(object, kind.restScale * Vec2(1.08f, 0.88f), 0.08f))
            .Append(Tween::Scale(object, kind.restScale, 0.2f).Eased(Ease::OutBack)));
  };
  return thing;
}

void AddSunRoom(SceneObject& root) {
  AddSpectator(root, Friend::Rabbit, {-3.25f, -5.1f}, 0.6f);
  AddAnimatedProp(root, "game26/canary", {0.55f, 5.4f}, "tweet");
  AddAnimatedProp(root, "game26/tea", {1.2f, -4.9f}, "pour");
  AddProp<JumpingObject>(root, "game26/slippers", {-5.8f, -4.2f}, "shuffle");
}

}  // namespace

// Three armchairs stand in the sun room; each gets the cushion, the toy and the hat of its pattern.
void BuildScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, {.backdrop = "game26/sun-room"});
  AddSunRoom(kit.root);

  auto& game = kit.root.Add<Game26Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game26DragAndDrop>();
  dragAndDrop._game26Controller = game;
  kit.Connect(game, dragAndDrop);
  game._finalPopUpCanvas = kit.popup;

  for (const Chair& chair : kChairs) {
    game._slots.push_back(
        AddPicture(kit.root, PictureOf(chair, "chair"), chair.middle, Order::kFurniture).Object());
  }
  for (const Kind& kind : kKinds) {
    DraggableElements& things = game._iterations.emplace_back()._iterationDraggableElements;
    for (const Chair& chair : kChairs) things.push_back(AddThing(kit.items, chair, kind));
  }
}

}  // namespace Korrelo::Lumeta::Game26
