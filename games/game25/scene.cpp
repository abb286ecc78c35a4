/*
 * Builds the tree house level from one table. The backdrop and the moving props come first, then
 * the controller and the drag handler are connected, and lastly each table row becomes a
 * silhouette in the tree and an item for the shelf.
 */
#include "app/sound/common_audio_controller.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game25/game25.h"

namespace Korrelo::Lumeta::Game25 {
namespace {

// One row gives both the slot and the item: the same sprite serves as silhouette and as draggable
// picture.
struct Dweller {
  const char* sprite;
  Vec2 place;
  const char* sound;  // On arriving there.
};

constexpr Dweller kDwellers[] = {
    {"game25/owl", {-5.65f, 1.86f}, "game25/sounds/hoot"},
    {"game25/cat", {-2.1f, 1.3f}, "sounds/meow"},
    {"game25/bird", {3.35f, 1.96f}, "sounds/tweet"},
    {"game25/kite", {1.7f, 4.15f}, "sounds/whoosh"},
    {"game25/teddy", {-5.65f, -1.75f}, "sounds/squeak"},
    {"game25/lantern", {3.3f, -0.85f}, "sounds/chime"},
    {"game25/hedgehog", {-4.3f, -4.05f}, "game25/sounds/snuffle"},
    {"game25/mushroom", {3.15f, -3.85f}, "sounds/boing"},
};

void AddWood(SceneObject& root) {
  AddSpectator(root, Friend::Squirrel, {0.8f, 0.3f}, 0.52f);
  AddAnimatedProp(root, "game25/hollow", {-1.5f, -1.9f}, "peep");
  AddAnimatedProp(root, "game25/bell", {-3.6f, -0.05f}, "bell");
  AddProp<SqueezeObject>(root, "game25/leaves", {0.7f, -4.72f}, "rustle");
}

}  // namespace

// Eight animals and things move into the tree house, each to its silhouette.
void BuildScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, {.backdrop = "game25/tree-house"});
  AddWood(kit.root);

  auto& game = kit.root.Add<Game25Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game25DragAndDrop>();
  dragAndDrop._game25Controller = game;
  kit.Connect(game, dragAndDrop);
  game._finalPopUpCanvas = kit.popup;
  game._isRandomized = true;
  game._randomizeWhenAtLeast = 3;
  // Taken from the table, so a new row also raises the count at which the game ends.
  game._totalDragDropActions = std::ssize(kDwellers);

  for (const Dweller& dweller : kDwellers) {
    SceneObject& slot = AddSilhouette(kit.root, dweller.sprite, dweller.place);
    // Darker than usual, to stand out in the leaves.
    slot.Require<SpriteRenderer>().SetAlpha(0.4f);
    // Slot and item are appended in the same pass, which keeps equal indexes in the two lists on
    // the same row.
    game._slots.push_back(slot);

    auto& item = AddItem(kit.items, dweller.sprite, {.scale = 0.95f});
    // The callback holds its own clip, so it does not depend on the loop variable once the scene
    // is built.
    item.actionWhenPlaced = [sound = AudioClip(dweller.sound)] {
      CommonAudioController::PlaySound(sound);
    };
    game._draggableElements.push_back(item);
  }
}

}  // namespace Korrelo::Lumeta::Game25
