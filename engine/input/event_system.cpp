/*
 * Drives input once a frame and keeps the selection. Step lets the modules on the current system's
 * object update, cancels the presses if the system, scene, layer or focus they began under is
 * gone, then has one chosen module process the frame. The previous frame's values are kept outside
 * the class, so that a change from one system to another is noticed too.
 */
#include "engine/input/event_system.h"

#include <utility>

#include "engine/core/roster.h"
#include "engine/input/delivery.h"
#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/input/modal_layer.h"
#include "engine/input/pointers.h"
#include "engine/input/raycaster.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace Korrelo {
namespace {

// As they were in the previous frame.
Ref<EventSystem> lastSystem;
Ref<Scene> lastScene;
Ref<ModalLayer> lastLayer;

}  // namespace

EventSystem* EventSystem::Current() {
  const auto& systems = Roster<EventSystem>::All();
  return systems.empty() ? nullptr : systems.front();
}

void EventSystem::Step() {
  const Ref<EventSystem> system = Current();
  if (system) {
    for (InputModule* module : HandlersOn<InputModule>(&system->Object())) module->UpdateModule();
  }

  // A press that began below a layer ends when the layer comes up, and one on it when it goes.
  const Ref<ModalLayer> layer = ModalLayer::Top();
  const bool changed = system != lastSystem || lastScene != Scenes::Active() || layer != lastLayer;
  lastSystem = system;
  lastScene = Scenes::Active();
  lastLayer = layer;
  // This comes before the return below, so that a press does not outlive the loss of focus or of
  // the system.
  if (changed || !system || !Input::HasFocus()) Pointers::CancelAll();
  if (!system || !Input::HasFocus()) return;

  Guarded("The input module", [&] {
    system->ChooseModule();
    if (system->_module) system->_module->Process();
  });
}

std::vector<Hit> EventSystem::RaycastAll(Vec2 screenPoint) const {
  return Raycaster::CastAll(screenPoint);
}

SceneObject* EventSystem::Selected() const { return _selected.Get(); }

void EventSystem::Select(SceneObject* object) {
  if (object == Selected()) return;
  // The new object is stored before OnDeselect goes out, so a handler that asks Selected already
  // gets the new one.
  Deliver(std::exchange(_selected, object).Get(), &SelectionHandler::OnDeselect);
  Deliver(Selected(), &SelectionHandler::OnSelect);
}

void EventSystem::OnEnable() { Roster<EventSystem>::Add(*this); }
void EventSystem::OnDisable() { Roster<EventSystem>::Remove(*this); }

// The active module stays until another asks for its turn. With none active, any enabled one does.
void EventSystem::ChooseModule() {
  InputModule* chosen = _module && _module->IsActiveAndEnabled() ? _module.Get() : nullptr;
  for (InputModule* module : HandlersOn<InputModule>(&Object())) {
    // The first yes wins, even over the current module. If A and B both say yes, A is chosen in
    // each frame; if both say no, B keeps its turn if it had it.
    if (module->ShouldActivateModule()) {
      chosen = module;
      break;
    }
    if (!chosen) chosen = module;
  }
  if (chosen == _module.Get()) return;

  if (_module) {
    // The presses end while the old module is still in place, so the new one starts with no
    // pointers.
    Pointers::CancelAll();
    _module->DeactivateModule();
  }
  _module = chosen;
  if (_module) _module->ActivateModule();
}

EventSystem& AddStandardEventSystem(Scene& scene) {
  SceneObject& object = scene.AddObject("EventSystem");
  object.Add<StandardInputModule>();
  return object.Add<EventSystem>();
}

}  // namespace Korrelo
