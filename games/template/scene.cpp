/*
 * Builds the template game's scene from a small table of toys. The controller and the drag and
 * drop are given references to each other first; then each toy adds an outline as its slot and an
 * item of scale 0, which stays unseen until the controller grows it.
 */
#include "gameplay/kit/drag_game_kit.h"
#include "games/template/game_x.h"

namespace Korrelo::Lumeta::GameX {
namespace {

struct Toy {
  const char* sprite;
  Vec2 home;
  Vec2 place;
};

// The toys cross on their way up: the duck goes left from 3.6 to -0.2, the car right from -0.6 to
// 3.6.
constexpr Toy kToys[] = {
    {"props/duck", {3.6f, -3.2f}, {-0.2f, 1.05f}},
    {"props/car", {-0.6f, -3.2f}, {3.6f, 1.05f}},
};

}  // namespace

// Two toys go onto their outlines on a bench.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "template/meadow"});
  AddSpectator(kit.root, Friend::Korrelo, {-4.8f, -2.4f}, 0.9f);

  auto& game = kit.root.Add<GameXController>();
  auto& dragAndDrop = kit.AddDragAndDrop<GameXDragAndDrop>();
  dragAndDrop.gameXController = game;
  dragAndDrop._settings.onMouseReleaseFactor = 1;
  dragAndDrop._settings.touch.scaleToFinalValue = false;
  game._dragAndDropController = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._spawnSound = AudioClip("sounds/appear");

  // One pass fills both lists, so item i and slot i come from the same row, as the controller's
  // pairing needs.
  for (const auto& [sprite, home, place] : kToys) {
    game.slots.push_back(AddOutline(kit.root, sprite, place, 1.4f));
    game.items.push_back(AddItem(kit.items, sprite, {.position = home, .scale = 0}));
  }
}

}  // namespace Korrelo::Lumeta::GameX
