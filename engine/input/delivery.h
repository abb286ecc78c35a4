#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene_object.h"
#include "platform/base/faults.h"

namespace Korrelo {

// The enabled components of an active object that are a Handler. The object may be null.
template <class Handler>
std::vector<Handler*> HandlersOn(SceneObject* object) {
  std::vector<Handler*> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* handler = ComponentCast<Handler>(component.get())) handlers.push_back(handler);
  }
  return handlers;
}

// The object, or else its nearest ancestor, that has an enabled Handler.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

// Calls a method of the object's handlers. An exception ends that one call. True when one of them
// returned true.
template <class Handler, class Result, class... Params, class... Args>
bool Deliver(SceneObject* object, Result (Handler::*method)(Params...), const Args&... args) {
  bool used = false;
  for (Handler* handler : HandlersOn<Handler>(object)) {
    Guarded("An input handler", [&] {
      if constexpr (std::is_void_v<Result>) {
        (handler->*method)(args...);
      } else {
        used |= (handler->*method)(args...);
      }
    });
  }
  return used;
}

}  // namespace Korrelo
