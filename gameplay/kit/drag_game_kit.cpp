/*
 * Assembles the scene of a drag-and-drop game in layers. AddDragGameKit puts the hints on top of
 * the common kit, and AddShelfGameKit puts a shelf on top of that. SetUp configures a
 * drag-and-drop component and ties its three outcomes to feedback, while Connect hands the
 * finished parts to a shelf game. AddItem then makes the things to drag.
 */
#include "gameplay/kit/drag_game_kit.h"

#include "gameplay/hints/hint_controller.h"
#include "gameplay/shelf_game/shelf_game.h"

namespace Korrelo::Lumeta {

void DragGameKit::SetUp(DragAndDropCore& dragAndDrop) {
  CommonDragAndDropSettings& settings = dragAndDrop._settings;
  settings.dragAndDropBaseAudio = {.touchSound = AudioClip("sounds/grab"),
                                   .correctSound = AudioClip("sounds/correct"),
                                   .wrongSound = AudioClip("sounds/wrong")};
  settings.dropType = DropType::SlotObjects;
  settings.onMouseReleaseFactor = 1.8f;
  settings.touch.scaleMagnificationFactor = 1.12f;
  settings.putInPlace.linearMoveSettings = {0.25f, Ease::OutQuad};
  settings.putInPlace.scaling.scaleReductionFactor = 0.9f;

  dragAndDrop.CorrectDrop.Subscribe(dragAndDrop,
                                    [](auto&, SceneObject& slot) { Applaud(slot.Position()); });
  dragAndDrop.WrongDrop.Subscribe(dragAndDrop, [](auto&) { Wonder(); });
  // A stray drop is neither praised nor treated as a mistake: it gets the homeward sound and no
  // Wonder.
  dragAndDrop.StrayDrop.Subscribe(
      dragAndDrop, [&dragAndDrop](auto&) { dragAndDrop.PlaySound(AudioClip(kHomewardSound)); });
}

void ShelfGameKit::Connect(ShelfGame& game, DragAndDropCore& dragAndDrop) const {
  game._dragAndDropController = dragAndDrop;
  game._hintManager = hints;
  game._commonShelfController = shelf;
}

DragGameKit AddDragGameKit(Scene& scene, const GameOptions& options) {
  const GameKit kit = AddGameKit(scene, options);
  // Goes on the hand's own object, where HintController finds the renderer that AddGameKit has
  // already added.
  kit.hand.Add<HintController>();
  auto& hints = kit.root.Add<HintManager>();
  // Set here so that OnStart of the manager need not search the scene for a hand.
  hints._hintObj = kit.hand;
  return {kit, hints, scene.AddObject("Items")};
}

ShelfGameKit AddShelfGameKit(Scene& scene, const GameOptions& options) {
  const DragGameKit kit = AddDragGameKit(scene, options);
  auto& shelf = AddPicture(kit.root, "kit/shelf", {0, 0}, Order::kShelf)
                    .Object()
                    .Add<CommonShelfController>();
  shelf.itemFliesSound = AudioClip("sounds/appear");
  // With this much cut off, the column is in the middle of what a long phone shows.
  shelf._shelfCutFactor.forLongPhones = 0.29f;
  shelf.delayBeforeItemsShowUp = 0.4f;
  shelf.itemsSpawnDelay = 0.25f;
  shelf.minSpacing = 0.3f;
  return {kit, shelf};
}

CommonDraggableElement& AddItem(SceneObject& items, const Sprite& sprite,
                                const ItemOptions& options) {
  // Order 1 is that of an item at rest. The shadow below gets 0, which puts it just behind.
  SceneObject& object = AddPicture(items, sprite, options.position, 1, options.scale).Object();
  object.Add<BoxCollider>().touchMargin = kItemTouchMargin;
  auto& item = object.Add<CommonDraggableElement>();
  // The same number as the picture's scale above, since it is the item's size at rest. Change the
  // two together.
  item.initScale = options.scale;
  item.finalScaleValue = options.finalScale;
  if (options.hasShadow) {
    // The condition is asked again in each late update, so the shadow fades out once the item is
    // installed or on its way back, and fades in when neither holds.
    AddGroundShadow(object, 0, [item = Ref(item)] {
      return item->GetInstalledStatus() == InstalledStatus::NotInstalled && !item->isReturning;
    });
  }
  return item;
}

}  // namespace Korrelo::Lumeta
