/*
 * Builds one object that carries the event system, the touch source that picks which finger
 * counts, and the input module that sends that finger's events.
 */
#include "app/input/touch_setup.h"

#include <utility>

#include "app/input/recent_touch_only_input_module.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Korrelo::Lumeta {

using KRUtils::RecentTouchWithExtension::RecentTouchWithExceptions;
using RecentTouchOnlyInput::RecentTouchOnlyInputModule;
using RecentTouchSource = RecentTouchOnlyInput::RecentTouchOnlyInput;

EventSystem& AddRecentTouchEventSystem(Scene& scene, RecentTouchOptions options) {
  SceneObject& object = scene.AddObject("EventSystem");
  auto& system = object.Add<EventSystem>();
  if (options.exceptions.empty()) {
    object.Add<RecentTouchSource>();
  } else {
    object.Add<RecentTouchWithExceptions>().UpdateExceptionList(std::move(options.exceptions));
  }
  // Both kinds of source answer to this type, so the option reaches whichever one was added above.
  object.Require<RecentTouchSource>()._cancelTouchIfNextInteractable = options.onlyOnTargets;
  object.Add<RecentTouchOnlyInputModule>();
  return system;
}

}  // namespace Korrelo::Lumeta
