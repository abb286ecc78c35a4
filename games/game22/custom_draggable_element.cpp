/*
 * Sends the pieces of a plate off side by side, each in a routine of its own that moves, sounds,
 * shrinks and hides it in turn.
 */
#include "games/game22/custom_draggable_element.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void CustomDraggableElement::MoveChildElements(const std::vector<Ref<SceneObject>>& positions) {
  for (std::size_t i = 0; i < _draggableElementChildren.size(); ++i) {
    // There must be a position for each piece, or at() throws; spare positions are ignored.
    Run(Feed(_draggableElementChildren[i]->Object(), positions.at(i)->Position()));
  }
}

Task<> CustomDraggableElement::Feed(Ref<SceneObject> piece, Vec2 mouth) {
  co_await Tween::Move(*piece, mouth, _moveDuration);
  _customSoundManager->PlayDisAppearSound();
  co_await Tween::Scale(*piece, 0, _scaleDuration);
  piece->SetActive(false);
}

}  // namespace Korrelo::Lumeta
