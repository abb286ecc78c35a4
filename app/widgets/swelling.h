#pragma once

#include "engine/input/handlers.h"
#include "engine/ui/button.h"

namespace Korrelo::Lumeta {

// A button that swells while it is pressed.
class PlayButton : public Button, public PointerEnterHandler, public PointerExitHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  float minScale = 1;
  float maxScale = 1.2f;
  float expandDuration = 0.1f;

 private:
  void ScaleTo(float scale);
};

// Makes any touchable object a tenth larger while the finger that pressed it is on it.
class RestoreScaler : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerEnterHandler,
                      public PointerExitHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  Vec2 originalScale{1, 1};
  bool isScable = false;  // From the press to the release.

 private:
  void Swell();
  void Restore();
};

}  // namespace Korrelo::Lumeta
