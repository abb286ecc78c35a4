#pragma once

#include "engine/input/input_source.h"
#include "engine/scene/component.h"

namespace Korrelo {

// Turns input into events, with the steps of pointers.h. It sits on the event system's object; of
// several there, one is active.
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

 private:
  Ref<InputSource> _source;
};

// Follows every finger, each on its own, and the mouse wheel.
class StandardInputModule : public InputModule {
 public:
  void Process() override;
};

}  // namespace Korrelo
