#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace Korrelo {
class Button;
}

namespace Korrelo::Lumeta {

// Squeezes the button on its object while it is pressed.
class DownUpScaler : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerExitHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Relax(); }
  void OnPointerExit(const PointerEvent&) override { Relax(); }

  float _time = 0.1f;
  float _scale = 0.95f;
  // Its scale at rest is the one it was made with, rather than 1.
  bool _useOriginalScale = true;

 protected:
  void OnCreate() override;

 private:
  void Relax();

  Ref<Button> _button;
  Vec2 _originScale{1, 1};
};

}  // namespace Korrelo::Lumeta
