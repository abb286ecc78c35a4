#pragma once

#include "gameplay/drag_drop/drag_and_drop_base.h"
#include "gameplay/hints/hint_manager.h"
#include "gameplay/kit/game_kit.h"
#include "gameplay/shelf/common_shelf_controller.h"
#include "gameplay/targets/drop_target.h"

// The kits of games 16 to 30.
namespace Korrelo::Lumeta {

class ShelfGame;

struct DragGameKit : GameKit {
  HintManager& hints;
  // The parent of everything that can be dragged.
  SceneObject& items;

  // Adds the game's drag-and-drop component, with settings that suit a toddler: the usual sounds,
  // and a drop that counts within 1.8 units of a slot.
  template <class DragAndDrop>
  DragAndDrop& AddDragAndDrop() const {
    auto& dragAndDrop = items.Add<DragAndDrop>();
    SetUp(dragAndDrop);
    return dragAndDrop;
  }

  static void SetUp(DragAndDropCore& dragAndDrop);
};

struct ShelfGameKit : DragGameKit {
  // At the right edge. It has room for items 2.3 units wide, and on a 4:3 screen leaves the game
  // the part from x = -7.2 to 4.6.
  CommonShelfController& shelf;

  // Gives the controller its drag-and-drop component, the hints and the shelf.
  void Connect(ShelfGame& game, DragAndDropCore& dragAndDrop) const;
};

// A game that is played by taps alone takes this one too, for its hints.
DragGameKit AddDragGameKit(Scene& scene, const GameOptions& options);
ShelfGameKit AddShelfGameKit(Scene& scene, const GameOptions& options);

struct ItemOptions {
  // Out of sight, for an item that a shelf will bring.
  Vec2 position{0, -12};
  // At rest; held and placed.
  float scale = 1;
  float finalScale = 1;
  bool hasShadow = true;
};

// Named after its sprite.
CommonDraggableElement& AddItem(SceneObject& items, const Sprite& sprite,
                                const ItemOptions& options = {});

}  // namespace Korrelo::Lumeta
