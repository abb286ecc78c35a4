#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Turns the back key into one event for the whole app. The first one lives for the whole run; a
// scene that brings another loses that object.
class EscapeButtonClickHandler : public Component {
 public:
  // The least time between two presses that are passed on, in seconds.
  static constexpr float FrameDelta = 0.6f;

  // A subscription ends with its owner.
  static void Subscribe(const Tracked& owner, std::function<void()> action);
  static void Unsubscribe(const Tracked& owner);
  // While this owner lives, no subscriber hears the key: for a dialog above the whole app.
  static void Reserve(const Tracked& owner, std::function<void()> action);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  inline static Ref<EscapeButtonClickHandler> _instance;
  inline static float _frameCounter = 0;
  inline static Event<> OnBackButtonClicked;
  inline static Event<> _reserved;
};

// Makes sure that the back key is heard from now on.
void AddBackKey(Scene& scene);

}  // namespace Korrelo::Lumeta
