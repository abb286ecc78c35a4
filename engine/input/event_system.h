#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace Korrelo {

class InputModule;
class Scene;

// Has the input module on its object send pointer events. Without an enabled one, a scene hears
// none. When it is disabled or replaced, when the scene changes, when a modal layer comes up or
// goes and when the app loses focus, every press is cancelled.
class EventSystem : public Component {
 public:
  // The first enabled one, or null.
  static EventSystem* Current();
  // For the frame loop, once a frame after Input::BeginFrame.
  static void Step();

  // Everything under a point of the screen, topmost first.
  std::vector<Hit> RaycastAll(Vec2 screenPoint) const;

  SceneObject* Selected() const;
  // Null selects nothing.
  void Select(SceneObject* object);

  Ref<SceneObject> firstSelected;
  bool sendNavigationEvents = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ChooseModule();

  Ref<InputModule> _module;
  Ref<SceneObject> _selected;
};

// Adds the object "EventSystem" with the standard module. For colliders to be touchable, the camera
// needs a ColliderRaycaster as well.
EventSystem& AddStandardEventSystem(Scene& scene);

}  // namespace Korrelo
