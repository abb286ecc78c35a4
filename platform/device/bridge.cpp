#include "platform/device/bridge.h"

namespace Korrelo {
namespace {

template <class T, class Variant>
const T& Expect(const Variant& value, const char* kind) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw BridgeError(std::string("The native value is not ") + kind);
}

}  // namespace

bool NativeValue::AsBool() const { return Expect<bool>(_value, "a flag"); }

std::int64_t NativeValue::AsLong() const { return Expect<std::int64_t>(_value, "a number"); }

std::string NativeValue::AsString() const { return Expect<std::string>(_value, "a text"); }

NativeObject& NativeValue::AsObject() const {
  const auto& object = Expect<std::shared_ptr<NativeObject>>(_value, "an object");
  if (!object) throw BridgeError("The native object is null");
  return *object;
}

NativeValue NativeValue::Field(std::string_view name) const { return AsObject().Field(name); }

NativeValue NativeValue::Invoke(std::string_view method, const NativeArgs& args) const {
  return AsObject().Invoke(method, args);
}

NativeValue NativeObject::Field(std::string_view name) const {
  throw BridgeError("No such field: " + std::string(name));
}

}  // namespace Korrelo
