/*
 * Lays a shelf's items out in one row, in list order, and closes the row up after an item leaves.
 * The item is erased before the new layout, so its width no longer counts.
 */
#include "games/game27/horizontal_shelf.h"

namespace Korrelo::Lumeta {

void HorizontalShelf::RemoveFromShelf(CommonDraggableElement& element, float duration) {
  std::erase(_shelfChildren, Ref(element));
  PlaceItemsUnderShelf(duration);
}

void HorizontalShelf::PlaceItemsUnderShelf(float duration) {
  std::vector<Ref<SpriteRenderer>> sprites;
  for (const auto& item : _shelfChildren) sprites.push_back(item->spriteRenderer);
  PlaceObjectsOnShelf(sprites, duration);
}

void HorizontalShelf::PlaceObjectsOnShelf(const std::vector<Ref<SpriteRenderer>>& sprites,
                                          float duration) {
  // Starting one spacing short cancels the extra one the loop adds. Without padding, three items 2
  // wide at spacing 1.2 give -1.2 + 3 * 3.2 = 8.4, so the row starts 4.2 left of the board's
  // centre.
  float rowWidth = _paddingLeft + _paddingRight - _spacing;
  for (const auto& sprite : sprites) rowWidth += sprite->Bounds().Width() + _spacing;

  Vec2 cursor = _shelf->Object().Position() + Vec2(_paddingLeft - rowWidth / 2, _paddingTop);
  for (const auto& sprite : sprites) {
    const float width = sprite->Bounds().Width();
    if (auto* item = sprite->Object().Get<CommonDraggableElement>()) {
      Rehome(*item, cursor + Vec2(width / 2, 0), duration);
    }
    cursor.x += width + _spacing;
  }
}

}  // namespace Korrelo::Lumeta
