#include "gameplay/kit/drag_game_kit.h"
#include "games/game18/game18.h"

namespace Korrelo::Lumeta::Game18 {
namespace {

constexpr Vec2 kBoard{-0.35f, 0.9f};
constexpr float kCell = 2.8f;

struct Piece {
  const char* sprite;
  Vec2 cell;  // From the middle of the board.
};

constexpr Piece kPieces[] = {
    {"game18/sun", {-1, 0.5f}},   {"game18/roof", {0, 0.5f}},  {"game18/tree", {1, 0.5f}},
    {"game18/pond", {-1, -0.5f}}, {"game18/door", {0, -0.5f}}, {"game18/car", {1, -0.5f}},
};

void AddRoom(SceneObject& root) {
  AddPicture(root, "game18/easel", kBoard, Order::kFurniture);
  // A faint print on the board says which piece goes where.
  AddPicture(root, "game18/picture", kBoard, Order::kFurniture + 1).SetAlpha(0.62f);
  AddSpectator(root, Friend::Cat, {-5.9f, -4.5f}, 0.72f);
  AddProp<SqueezeObject>(root, "game18/paints", {-1.8f, -4.7f}, "splash");
  AddProp<JumpingObject>(root, "game18/yarn", {1.5f, -4.7f}, "boing");
}

}  // namespace

// The pieces of a picture roll in on the shelf; each goes to its outline on the easel.
void BuildScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, {.backdrop = "game18/room"});
  AddRoom(kit.root);

  auto& game = kit.root.Add<Game18Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game18DragAndDrop>();
  dragAndDrop._game18Controller = game;
  kit.Connect(game, dragAndDrop);
  game._finalPopUp = kit.popup;

  for (const auto& [sprite, cell] : kPieces) {
    game._slots.push_back(AddOutline(kit.root, sprite, kBoard + cell * kCell));
    game._draggableElements.push_back(
        AddItem(kit.items, sprite, {.scale = 0.58f, .hasShadow = false}));
  }
  game._totalSteps = std::ssize(kPieces);
}

}  // namespace Korrelo::Lumeta::Game18
