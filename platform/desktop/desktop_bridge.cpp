#include "platform/desktop/desktop_bridge.h"

#include <algorithm>

namespace Korrelo {
namespace {

// Lets "java/util/Locale" and "java.util.Locale" reach the same entry; defining, removing and
// looking up must all go through it.
std::string Dotted(std::string_view name) {
  std::string dotted(name);
  std::ranges::replace(dotted, '/', '.');
  return dotted;
}

}  // namespace

NativeValue StandIn::Make(Methods methods, Fields fields) {
  return std::make_shared<StandIn>(std::move(methods), std::move(fields));
}

StandIn::Method StandIn::Returning(NativeValue value) {
  // The closure owns the value, so the method does not depend on anything of its maker's.
  return [value = std::move(value)](const NativeArgs&) { return value; };
}

StandIn::StandIn(Methods methods, Fields fields)
    : _methods(std::move(methods)), _fields(std::move(fields)) {}

NativeValue StandIn::Invoke(std::string_view method, const NativeArgs& args) {
  const auto found = _methods.find(method);
  if (found == _methods.end()) throw BridgeError("No such method: " + std::string(method));
  return found->second(args);
}

NativeValue StandIn::Field(std::string_view name) const {
  const auto found = _fields.find(name);
  return found == _fields.end() ? NativeObject::Field(name) : found->second;
}

void DesktopBridge::Define(std::string_view name, std::function<NativeValue()> make) {
  _classes[Dotted(name)] = std::move(make);
}

void DesktopBridge::Remove(std::string_view name) { _classes.erase(Dotted(name)); }

NativeValue DesktopBridge::Class(std::string_view name) {
  const auto found = _classes.find(Dotted(name));
  if (found == _classes.end()) throw BridgeError("No such class: " + std::string(name));
  return found->second();
}

}  // namespace Korrelo
