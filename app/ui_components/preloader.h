#pragma once

#include "engine/ui/build.h"

namespace Korrelo::Lumeta {

// A busy indicator: a circle that spins over the image on this object.
class Preloader : public Component {
 public:
  float _speed = 1;  // Seconds to a turn.
  Ref<SceneObject> _circle;

  // Each call hides it 10 s later, whatever happens in between.
  void Show();
  void Rotate();
  void Hide();

 private:
  Image& Background() const { return Object().Require<Image>(); }
  Image& Circle() const { return _circle->Require<Image>(); }
};

// Hidden. It covers its parent, and takes the touches there while it is shown.
Preloader& AddPreloader(UiParent parent);

}  // namespace Korrelo::Lumeta
