#pragma once

#include <cstdint>
#include <string>

#include "engine/async/waits.h"
#include "engine/core/owner.h"
#include "engine/scene/scene_object.h"

namespace Korrelo {

// A piece of behaviour or appearance on a scene object. Made by SceneObject::Add.
class Component : public Owner {
 public:
  Component();
  ~Component() override;

  // Not yet known in the constructor: see OnAttach.
  SceneObject& Object() const { return *_object; }

  bool IsEnabled() const { return _isEnabled; }
  // A disabled component gets no updates and no pointer events. Its routines go on.
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: it is enabled, and its object is active.
  bool IsActiveAndEnabled() const { return _isAwake; }

  // Destroys this component, but not its object, at this frame's point of destruction.
  void RemoveFromObject();

  // Grows with each component made. Components are updated and found in this order.
  std::uint64_t Serial() const { return _serial; }
  // Without its namespace.
  std::string ClassName() const;

  bool CanRunRoutines() const final;

 protected:
  // At once when added, before any field is set: the place to add what it cannot do without.
  virtual void OnAttach() {}
  // Once, when its object is first active and its scene or template has been built whole.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first update, when everything built with it has been created.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if it was created. Whatever is destroyed along with it can still be reached.
  virtual void OnDestroy() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  // Makes whichever of OnCreate, OnEnable and OnDisable is due.
  void Reconcile();
  void Retire();
  void Call(void (Component::*callback)());

  SceneObject* _object = nullptr;
  std::uint64_t _serial;
  bool _isEnabled = true;
  bool _isBuilt = false;
  bool _isCreated = false;
  bool _isAwake = false;
  bool _isStarted = false;
  bool _isDoomed = false;
  bool _isRetired = false;
};

}  // namespace Korrelo
