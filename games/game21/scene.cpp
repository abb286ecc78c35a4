#include "app/sound/sfx_controller.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game21/game21.h"
#include "games/game21/shadow_enabler.h"

namespace Korrelo::Lumeta::Game21 {
namespace {

constexpr Vec2 kBoard{0.2f, 0.3f};

struct Shape {
  const char* name;
  Vec2 place;  // From the middle of the board.
};

constexpr Shape kShapes[] = {{"circle", {-1.8f, 1.8f}},
                             {"triangle", {1.8f, 1.45f}},
                             {"star", {-1.8f, -1.9f}},
                             {"square", {1.8f, -1.8f}}};

struct Layer {
  const char* name;
  float size;  // As a share of the big piece's.
  float scaleOnShelf;
  int order;
};

// The shadows take the orders in between.
constexpr Layer kLayers[] = {
    {"big", 1, 0.62f, 2}, {"middle", 0.72f, 0.78f, 4}, {"small", 0.46f, 1.05f, 6}};

CommonDraggableElement& AddPiece(SceneObject& items, const Shape& shape, const Layer& layer) {
  const std::string picture = std::string("game21/") + shape.name + "-";
  auto& piece = AddItem(items, picture + layer.name, {.scale = layer.scaleOnShelf});
  piece.putInPlaceSortingLayer = layer.order;
  piece.actionWhenPlaced = [sound = std::string("clack-") + layer.name] {
    SFXController::PlaySFX(sound);
  };

  SpriteRenderer& shadow =
      AddPicture(piece.Object(), picture + "shadow", {0.06f, -0.1f}, layer.order - 1, layer.size);
  shadow.SetAlpha(0);
  piece.Object().Add<ShadowEnabler>()._shadows = {shadow};
  return piece;
}

void AddWood(SceneObject& root) {
  AddPicture(root, "game21/board", kBoard, Order::kFurniture);
  AddSpectator(root, Friend::Squirrel, {-5.75f, -4.6f}, 0.72f);
  AddAnimatedProp(root, "game21/owl", {-5.45f, 0.42f}, "hoot");
  AddAnimatedProp(root, "game21/mouse", {0.4f, -5.1f}, "squeak");
  // Beside the squirrel, on screens wide enough for them.
  AddProp<SqueezeObject>(AddSideStand(root, "toadstools", {-8.4f, -3.6f}, /*playEdge=*/7),
                         "game21/toadstools", {0, 0}, "boing");
}

}  // namespace

// In a birch wood at dusk, four shapes are stacked on a board, from the big ones to the small ones.
void BuildScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, {.backdrop = "game21/wood"});
  AddWood(kit.root);

  auto& game = kit.root.Add<Game21Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game21DragAndDrop>();
  dragAndDrop._game21Controller = game;
  kit.Connect(game, dragAndDrop);
  game._finalPopUp = kit.popup;

  for (const auto& [name, place] : kShapes) {
    const std::string hollow = std::string("game21/") + name + "-hollow";
    game._slots.push_back(AddPicture(kit.root, hollow, kBoard + place, Order::kPlace).Object());
  }
  for (const Layer& layer : kLayers) {
    DraggableElements& pieces = game._iterations.emplace_back()._draggableElements;
    for (const Shape& shape : kShapes) pieces.push_back(AddPiece(kit.items, shape, layer));
  }
}

}  // namespace Korrelo::Lumeta::Game21
