#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "platform/base/color.h"

namespace KorreloUtils::KRToolkitUtilities::AppUtils::Variables {

// A value that components share, through a shared_ptr, without knowing each other.
class Variable {
 public:
  virtual ~Variable() = default;

  void InvokeUpdate() const { OnUpdate.Raise(); }

  // While set, the value stays as it was made.
  bool _manualMode = false;
  // After every change, also to the value that it already had.
  Korrelo::Event<> OnUpdate;

 protected:
  Variable() = default;
};

template <class T>
class TypedVariable : public Variable {
 public:
  explicit TypedVariable(T value = {}) : _value(std::move(value)) {}

  const T& Value() const { return _value; }

  void SetValue(T value) {
    if (_manualMode) return;
    _value = std::move(value);
    InvokeUpdate();
  }
  void SetValue(const TypedVariable& other) { SetValue(other.Value()); }

 private:
  T _value;
};

template <class T>
class NumberVariable : public TypedVariable<T> {
 public:
  using TypedVariable<T>::TypedVariable;

  // Integers wrap around.
  void ApplyChange(T amount) {
    using Sum = std::conditional_t<std::is_integral_v<T>, unsigned, T>;
    this->SetValue(static_cast<T>(static_cast<Sum>(this->Value()) + static_cast<Sum>(amount)));
  }
  void ApplyChange(const NumberVariable& other) { ApplyChange(other.Value()); }
};

class ColorVariable : public TypedVariable<Korrelo::Color> {
 public:
  explicit ColorVariable(Korrelo::Color value = Korrelo::kClear) : TypedVariable(value) {}
};

using BoolVariable = TypedVariable<bool>;
using FloatVariable = NumberVariable<float>;
using IntVariable = NumberVariable<int>;
using StringVariable = TypedVariable<std::string>;
using TemplateVariable = TypedVariable<Korrelo::Template>;
using Texture2DVariable = TypedVariable<Korrelo::Texture>;

}  // namespace KorreloUtils::KRToolkitUtilities::AppUtils::Variables
