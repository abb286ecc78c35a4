#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

// An object that is hidden until it is shown.
class Popup : public Component {
 public:
  // The part that scales in and out. Without one, the pop-up comes and goes at once.
  Ref<SceneObject> _window;

  virtual void Show();
  virtual void Hide();

 protected:
  void OnCreate() override;

 private:
  TweenHandle _scaling;
  bool _wasShown = false;
};

}  // namespace Korrelo::Lumeta
