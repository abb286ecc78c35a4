/*
 * Builds two drag-and-drop scenes from tables of things, one with a shelf and one without. Each
 * scene makes its game component and its items first, then calls AddOutlines, which makes the
 * slots and pairs them with the items. Items and slots come from the same table in the same order,
 * and that order is what matches them.
 */
#include "devtools/test_scenes/example_game2_drag_and_drop.h"
#include "devtools/test_scenes/scenes.h"
#include "devtools/test_scenes/shelf_test.h"
#include "gameplay/kit/drag_game_kit.h"

namespace Korrelo::Lumeta {
namespace {

constexpr GameOptions kGarden{.backdrop = "garden/garden"};

// `place` is where the outline lies, and `home` where the item waits. The shelf scene does not
// read `home`, so its table leaves it out.
struct Thing {
  const char* sprite;
  Vec2 place;
  Vec2 home;
};

// One more than the shelf has room for.
constexpr Thing kShelfThings[] = {{"props/apple", {-2.2f, -1.4f}},
                                  {"props/duck", {0.5f, -1.4f}},
                                  {"props/pear", {3.2f, -1.4f}},
                                  {"props/car", {-0.85f, -3.9f}},
                                  {"props/orange", {1.85f, -3.9f}}};

// The homes are shifted by one against the outlines, so no item waits below its own: the duck
// starts at x = 5, under the apple's outline, and belongs at -1.4.
constexpr Thing kExampleThings[] = {{"props/duck", {-1.4f, -1.2f}, {5, -3.9f}},
                                    {"props/car", {1.8f, -1.2f}, {-1.4f, -3.9f}},
                                    {"props/apple", {5, -1.2f}, {1.8f, -3.9f}}};

// Gives each item an outline to go to.
void AddOutlines(const DragGameKit& kit, const DraggableElements& items,
                 std::span<const Thing> things, DragAndDropBase& dragAndDrop) {
  AddSpectator(kit.root, Friend::Korrelo, {-5.2f, -3}, 0.85f);
  for (const Thing& thing : things) {
    dragAndDrop.slots.emplace_back(AddOutline(kit.root, thing.sprite, thing.place, 1.1f));
  }
  // Needs the slots complete, and as many items as things.
  PairWithSlots(items, dragAndDrop.slots);
  dragAndDrop._settings.onMouseReleaseFactor = 0.85f;
}

}  // namespace

void BuildShelfTestScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, kGarden);
  auto& test = kit.root.Add<ShelfTestGameController>();
  test.shelfController = kit.shelf;
  for (const Thing& thing : kShelfThings) test.items.emplace_back(AddItem(kit.items, thing.sprite));

  auto& dragAndDrop = kit.AddDragAndDrop<ShelfTestDragAndDrop>();
  // Lets a placed item be taken off the shelf, as the drag-and-drop component reaches the shelf
  // only through this controller.
  dragAndDrop.shelfTestGameController = test;
  AddOutlines(kit, test.items, kShelfThings, dragAndDrop);
}

void BuildDragAndDropExampleScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, kGarden);
  auto& example = kit.AddDragAndDrop<ExampleGame2DragAndDrop>();
  example.hintManager = kit.hints;

  DraggableElements items;
  for (const Thing& thing : kExampleThings) {
    // The final scale equals that of the outlines, 1.1, so a placed item fills its outline.
    items.emplace_back(
        AddItem(kit.items, thing.sprite, {.position = thing.home, .finalScale = 1.1f}));
    // The game keeps the scene objects for its hints, while the local list of draggable elements
    // serves the pairing below.
    example.items.emplace_back(items.back()->Object());
  }
  AddOutlines(kit, items, kExampleThings, example);
}

}  // namespace Korrelo::Lumeta
