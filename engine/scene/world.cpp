#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "platform/base/faults.h"

namespace Korrelo {
namespace {

// Callbacks may append to these lists but never shorten them, so loops over them go by index.
std::vector<SceneObject*> objects;
std::vector<Component*> components;

std::vector<Component*> underConstruction;
int openBuilds = 0;
std::uint64_t lastSerial = 0;
bool anyUnstarted = false;
bool anyDoomed = false;

template <class T>
void Remove(std::vector<T*>& list, const T& member) {
  const auto place = std::ranges::lower_bound(list, member.Serial(), {}, &T::Serial);
  if (place != list.end() && *place == &member) list.erase(place);
}

}  // namespace

const std::vector<SceneObject*>& World::Objects() { return objects; }

const std::vector<Component*>& World::Components() { return components; }

std::uint64_t World::NextSerial() { return ++lastSerial; }

void World::Enlist(SceneObject& object) { objects.push_back(&object); }

// Last, unless its own constructor made others.
void World::Enlist(Component& component) {
  components.insert(
      std::ranges::upper_bound(components, component.Serial(), {}, &Component::Serial), &component);
}

void World::Forget(const SceneObject& object) { Remove(objects, object); }

void World::Forget(const Component& component) { Remove(components, component); }

void World::Admit(Component& component) {
  if (openBuilds > 0) {
    underConstruction.push_back(&component);
    return;
  }
  component._isBuilt = true;
  component.Reconcile();
}

void World::BeginBuild() { ++openBuilds; }

void World::EndBuild() {
  if (--openBuilds > 0) return;
  for (Component* component : std::exchange(underConstruction, {})) Admit(*component);
}

void World::NoteUnstarted() { anyUnstarted = true; }

void World::StartPending() {
  while (std::exchange(anyUnstarted, false)) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component& component = *components[i];
      if (!component._isAwake || std::exchange(component._isStarted, true)) continue;
      component.Call(&Component::OnStart);
    }
  }
}

void World::CallStarted(void (Component::*callback)()) {
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->_isAwake && components[i]->_isStarted) components[i]->Call(callback);
  }
}

void World::FixedUpdate() { CallStarted(&Component::OnFixedUpdate); }

void World::Update() { CallStarted(&Component::OnUpdate); }

void World::LateUpdate() { CallStarted(&Component::OnLateUpdate); }

void World::AnnounceFocus(bool hasFocus) {
  for (Component* component : std::vector(components)) {
    if (component->_isAwake) Guarded("A change of focus", [&] { component->OnFocus(hasFocus); });
  }
}

void World::AnnounceQuit() {
  for (Component* component : std::vector(components)) {
    if (component->_isAwake) component->Call(&Component::OnQuit);
  }
}

void World::NoteDoomed() { anyDoomed = true; }

void World::Doom(Scene& scene) {
  scene._isDoomed = true;
  scene.StopAllWork();
  NoteDoomed();
}

void World::DestroyDoomed() {
  while (anyDoomed) {
    // Work that is dropped may doom more as it unwinds, and nothing is freed unretired.
    while (std::exchange(anyDoomed, false)) RetireDoomed();
    FreeDoomed();
  }
}

// All hear of their end, and lose their work, while all are still whole. Any of them may doom or
// make others meanwhile, hence the rounds.
void World::RetireDoomed() {
  for (bool again = true; std::exchange(again, false);) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component& component = *components[i];
      if (component._isRetired || !(component._isDoomed || component.Object().IsDoomed())) continue;
      component.Retire();
      component.StopAllWork();
      again = true;
    }
  }
  // Another's OnDestroy may have given one of them new work.
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->_isRetired) components[i]->StopAllWork();
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->IsDoomed()) objects[i]->StopAllWork();
  }
}

void World::FreeDoomed() {
  std::vector<Component*> deadComponents;
  for (Component* component : components) {
    if (!component->_isRetired) continue;
    component->EndLife();
    deadComponents.push_back(component);
  }
  std::vector<SceneObject*> deadTrees;
  for (SceneObject* object : objects) {
    if (!object->IsDoomed()) continue;
    object->EndLife();
    if (!object->_parent || !object->_parent->IsDoomed()) deadTrees.push_back(object);
  }

  // Newest first, which is cheapest for the lists.
  std::ranges::reverse(deadComponents);
  for (Component* component : deadComponents) {
    auto& held = component->Object()._components;
    const auto place = std::ranges::find(held, component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> dead = std::move(*place);
    held.erase(place);
  }
  for (SceneObject* tree : deadTrees) tree->Detach().reset();
}

}  // namespace Korrelo
