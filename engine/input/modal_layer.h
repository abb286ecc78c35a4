#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Korrelo {

// Something that takes every touch while it is up: a pop-up, a gate, an alert, a cover over the
// screen. Touches then reach only what lies on or below its object, and one that finds nothing
// there stops on the object itself, wherever on the screen it lands. The geometry of its dim layer
// does not matter, nor whether a touch was rounded past an edge.
//
// It is up while it is active and enabled and `isUp` answers true (or is empty). Of two that are
// up, the one drawn on top has the touches. When that changes, every press is cancelled, so a drag
// that began below does not go on under it.
class ModalLayer : public Component {
 public:
  // The layer that has the touches now, or null.
  static ModalLayer* Top();
  // Whether touches are the object's to take. Whatever reads touches for itself, rather than
  // through pointer events, asks this first.
  static bool Reaches(const SceneObject& object);

  bool IsUp() const;

  std::function<bool()> isUp;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Korrelo
