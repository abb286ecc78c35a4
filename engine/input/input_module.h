#pragma once

#include "engine/input/input_source.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace Korrelo {

// Turns input into events. It sits on the event system's object, and of those there one is active.
class InputModule : public Component {
 public:
  // In every frame, active or not, and also without focus.
  virtual void UpdateModule() {}
  // The first module to say yes becomes the active one.
  virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  // In every frame in which it is the active one and the app has focus.
  virtual void Process() = 0;

 protected:
  // The source on this object; the plain one is added if there is none.
  InputSource& Source();

  // Sends all that this frame of the touch calls for. Its pointer is forgotten when it is over.
  void ProcessTouch(const Touch& touch);
  // The same for the mouse and its three buttons. Returns the left button's pointer.
  PointerEvent& ProcessMouse(const MouseState& mouse);
  // For a frame without a mouse: it leaves whatever it was over.
  void ProcessNoMouse();

 private:
  Ref<InputSource> _source;
};

// Follows every finger, each on its own.
class StandardInputModule : public InputModule {
 public:
  void Process() override;
};

}  // namespace Korrelo
