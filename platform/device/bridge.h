#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Korrelo {

// A call that failed on the phone's side, or named what is not there.
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NativeObject;

// What crosses the bridge: null, a flag, a whole number, a text, or a handle to a class or an
// object, which is released with its last copy. Using it as what it is not is a BridgeError.
class NativeValue {
 public:
  NativeValue() = default;
  NativeValue(bool flag) : _value(flag) {}
  NativeValue(int number) : _value(std::int64_t{number}) {}
  NativeValue(std::int64_t number) : _value(number) {}
  NativeValue(std::string text) : _value(std::move(text)) {}
  NativeValue(const char* text) : _value(std::string(text)) {}
  template <class T>
  NativeValue(std::shared_ptr<T> object) : _value(std::shared_ptr<NativeObject>(object)) {}

  bool IsNull() const { return _value.index() == 0; }
  // For bool, std::int64_t and std::string.
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  bool AsBool() const;
  int AsInt() const { return static_cast<int>(AsLong()); }
  std::int64_t AsLong() const;
  std::string AsString() const;
  NativeObject& AsObject() const;

  // On a class these reach its static members.
  template <class... Args>
  NativeValue Call(std::string_view method, const Args&... args) const {
    return Invoke(method, {NativeValue(args)...});
  }
  NativeValue Field(std::string_view name) const;

 private:
  NativeValue Invoke(std::string_view method, const std::vector<NativeValue>& args) const;

  std::variant<std::monostate, bool, std::int64_t, std::string, std::shared_ptr<NativeObject>>
      _value;
};

using NativeArgs = std::vector<NativeValue>;

// A class or an object on the phone's side. The app derives from it for a listener that it hands
// over, which may be called on any thread.
class NativeObject {
 public:
  virtual ~NativeObject() = default;

  virtual NativeValue Invoke(std::string_view method, const NativeArgs& args) = 0;
  virtual NativeValue Field(std::string_view name) const;
};

// The way to Android's classes:
//
//   bridge.Class("android.os.Build$VERSION").Field("SDK_INT").AsInt()
class Bridge {
 public:
  // The class whose static field "currentActivity" is the running activity.
  static constexpr std::string_view kPlayerClass = "com.korrelo.lumeta.Player";
  static constexpr std::string_view kConstructor = "<init>";

  virtual ~Bridge() = default;

  // The name's parts are joined by dots or by slashes.
  virtual NativeValue Class(std::string_view name) = 0;

  template <class... Args>
  NativeValue New(std::string_view className, const Args&... args) {
    return Class(className).Call(kConstructor, args...);
  }
  NativeValue CurrentActivity() { return Class(kPlayerClass).Field("currentActivity"); }
};

}  // namespace Korrelo
