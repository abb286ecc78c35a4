/*
 * Logs each stage of a drag and arms the hint again once an item has come to rest, either back
 * home or in its slot. The press, release and wrong-place hooks log `touchedObject`; the other two
 * log the item they are given.
 */
#include "devtools/test_scenes/example_game2_drag_and_drop.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void ExampleGame2DragAndDrop::CustomActionWhenPointerDown() {
  Log::Info("SOME CUSTOM ACTION WHEN ELEMENT PRESSED: {}", touchedObject->Name());
}

void ExampleGame2DragAndDrop::CustomActionWhenPointerUp() {
  Log::Info("SOME CUSTOM ACTION WHEN ELEMENT RELEASED: {}", touchedObject->Name());
}

void ExampleGame2DragAndDrop::CustomActionWhenReturnToBackCompleted(Item& itemToReturn) {
  Log::Info("SOME CUSTOM ACTION WHEN ELEMENT RETURN COMPLETED: {}", itemToReturn.Object().Name());
  // The whole list is passed each time, with the items already placed still in it.
  hintManager->ChooseToShowDragHint(items);
}

void ExampleGame2DragAndDrop::CustomActionWhenWrong(bool) {
  Log::Info("SOME CUSTOM ACTION WHEN ELEMENT PUT IN WRONG PLACE: {}", touchedObject->Name());
}

void ExampleGame2DragAndDrop::CustomActionWhenObjectPutInPlace(Item& itemToPlace,
                                                               SceneObject& slot) {
  Log::Info("SOME CUSTOM ACTION WHEN ELEMENT INSTALLED: {} to {}", itemToPlace.Object().Name(),
            slot.Name());
  hintManager->ChooseToShowDragHint(items);
}

}  // namespace Korrelo::Lumeta
