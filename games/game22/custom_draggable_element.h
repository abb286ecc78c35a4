#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "games/game22/custom_sound_manager.h"

namespace Korrelo::Lumeta {

// The food on a plate: one piece for each animal that it feeds.
class CustomDraggableElement : public Component {
 public:
  // How many animals it feeds.
  int _draggableElementID = 1;
  std::vector<Ref<SpriteRenderer>> _draggableElementChildren;
  // Together below 0.75 s: after that the shelf leaves, and takes the plate with it.
  float _moveDuration = 0.45f;
  float _scaleDuration = 0.2f;
  Ref<CustomSoundManager> _customSoundManager;

  int GetDraggableElementID() const { return _draggableElementID; }
  const std::vector<Ref<SpriteRenderer>>& DraggableElementChildren() const {
    return _draggableElementChildren;
  }
  float GetTotalTravelDuration() const { return _moveDuration + _scaleDuration; }

  // Piece i flies to position i, and is gobbled up there.
  void MoveChildElements(const std::vector<Ref<SceneObject>>& positions);

 private:
  Task<> Feed(Ref<SceneObject> piece, Vec2 mouth);
};

}  // namespace Korrelo::Lumeta
