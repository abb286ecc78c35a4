#pragma once

#include "engine/core/event.h"
#include "engine/input/handlers.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo {

class Image;

// Something to press: any graphic on or below its object takes the touch for it. Under the finger
// it shrinks and darkens. That is done in painting, so its scale and colours are free for tweens.
class Pressable : public UiComponent,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public ClickHandler {
 public:
  // When off it still takes touches, but does nothing with them.
  bool interactable = true;
  // Off for one that is not seen as a button, such as the dim layer behind a pop-up.
  bool showsPress = true;

  // The image on its own object, or null.
  Image* GetImage() const;
  // 1 under the finger, falling to 0 after it.
  float PressDepth() const { return _depth; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void OnClicked() = 0;

  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool _held = false;
  float _depth = 0;
};

class Button : public Pressable {
 public:
  Event<> onClick;

 protected:
  void OnClicked() override { onClick.Raise(); }
};

// Flips between on and off at every click.
class Toggle : public Pressable {
 public:
  explicit Toggle(bool on = false) : _on(on) {}

  Event<bool> onValueChanged;

  bool IsOn() const { return _on; }
  void SetOn(bool on);
  void SetOnSilently(bool on) { _on = on; }

 protected:
  void OnClicked() override { SetOn(!_on); }

 private:
  bool _on;
};

}  // namespace Korrelo
