#pragma once

#include <functional>
#include <map>

#include "platform/device/bridge.h"

namespace Korrelo {

// A class or an object of the phone, as a table of what it answers.
class StandIn final : public NativeObject {
 public:
  using Method = std::function<NativeValue(const NativeArgs&)>;
  using Methods = std::map<std::string, Method, std::less<>>;
  using Fields = std::map<std::string, NativeValue, std::less<>>;

  static NativeValue Make(Methods methods, Fields fields = {});
  // A method that always gives the same answer.
  static Method Returning(NativeValue value);

  StandIn(Methods methods, Fields fields);

  NativeValue Invoke(std::string_view method, const NativeArgs& args) override;
  NativeValue Field(std::string_view name) const override;

 private:
  Methods _methods;
  Fields _fields;
};

// The classes that the desktop answers for. A test may replace or remove any of them.
class DesktopBridge final : public Bridge {
 public:
  // `make` runs at each request for the class, so its fields are always up to date.
  void Define(std::string_view name, std::function<NativeValue()> make);
  void Remove(std::string_view name);

  NativeValue Class(std::string_view name) override;

 private:
  std::map<std::string, std::function<NativeValue()>> _classes;
};

}  // namespace Korrelo
