#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Korrelo::Lumeta {

// Tells a send loop when the app loses focus or quits. The app and the toolkit each have one.
template <class Copy>
class BasicLifecycleObserver : public Component {
 public:
  inline static Event<bool> OnApplicationFocusChanged;
  inline static Event<> OnQuitApplication;

  // A start hook.
  static void Initialize() {
    if (!_instance)
      _instance = Scenes::Kept().AddObject("ApplicationLifecycleObserver").Add<Copy>();
  }

 private:
  void OnFocus(bool hasFocus) final { OnApplicationFocusChanged.Raise(hasFocus); }
  void OnQuit() final { OnQuitApplication.Raise(); }

  inline static Ref<Copy> _instance;
};

class ApplicationLifecycleObserver : public BasicLifecycleObserver<ApplicationLifecycleObserver> {};

}  // namespace Korrelo::Lumeta
