/*
 * Turns a component's flags into its life-cycle callbacks. Changes to enabled state, activity or
 * retirement end in Reconcile, which compares the state due with the state last announced and
 * calls only what differs.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/world.h"
#include "platform/base/faults.h"

namespace Korrelo {

Component::Component() : _serial(World::NextSerial()) {}

Component::~Component() { World::Forget(*this); }

void Component::SetEnabled(bool enabled) {
  // Without an object, as in a constructor, only the flag is stored.
  if (std::exchange(_isEnabled, enabled) != enabled && _object) Reconcile();
}

void Component::RemoveFromObject() {
  _isDoomed = true;
  World::NoteDoomed();
}

std::string Component::ClassName() const {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
  std::string name = demangled ? demangled.get() : typeid(*this).name();
  // Template arguments are cut first, as they may hold colons too: A::B<C::D> becomes A::B, then
  // B. With no colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

bool Component::CanRunRoutines() const { return !_isRetired && _object->IsActiveInTree(); }

void Component::Reconcile() {
  if (!_isBuilt) return;
  if (!_isCreated && CanRunRoutines()) {
    _isCreated = true;
    Call(&Component::OnCreate);
  }
  const bool awake = _isEnabled && CanRunRoutines();
  // The new state is stored before the callback, so an OnEnable that disables its own component
  // re-enters here and gets its OnDisable.
  if (std::exchange(_isAwake, awake) == awake) return;
  if (awake && !_isStarted) World::NoteUnstarted();
  Call(awake ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  _isDoomed = true;
  _isRetired = true;
  // Being retired rules out running, so this makes an awake component's OnDisable come before
  // OnDestroy and can no longer create one.
  Reconcile();
  if (_isCreated) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (...) {
    ReportCurrentException(ClassName() + " on \"" + _object->Name() + "\"");
  }
}

}  // namespace Korrelo
