/*
 * Slides each item in a straight line to the end of the row and back to the start, over and over.
 * OnStart must read both ends before any item moves.
 */
#include "gameplay/props/infinite_scroll.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void InfiniteScroll::OnStart() {
  if (_items.empty()) return;
  targetPos = _items.front()->LocalPosition();
  _items.front()->SetActive(false);
  initPos = _items.back()->LocalPosition();
  StartMovement();
}

void InfiniteScroll::StartMovement() {
  for (const auto& item : _items) StartMovement(*item);
}

void InfiniteScroll::StartMovement(SceneObject& item) {
  if (speed <= 0) return;
  // Time is distance over speed, so 6 units at speed 2 take 3 seconds.
  Run(Tween::MoveLocal(item, targetPos, Distance(item.LocalPosition(), targetPos) / speed)
          .Eased(Ease::Linear)
          .OnComplete([this, &item] {
            item.SetLocalPosition(initPos);
            StartMovement(item);
          }));
}

}  // namespace Korrelo::Lumeta
