#pragma once

#include <string>

#include "engine/core/event.h"

namespace Korrelo::Lumeta {

// A bool or a float that is read from the preferences when it is made, and stored at every
// assignment. The stored text is the Base64 of its BoxedValue.
template <class T>
class SavableValue {
 public:
  // Throws for an empty key. An entry that cannot be decoded gives the default, with a warning.
  SavableValue(std::string key, T defaultValue);

  T Value() const { return value; }
  T PrevValue() const { return prevValue; }
  // Stores it and raises OnChanged, even when it is the value already.
  void Set(T newValue);

  Event<> OnChanged;

 private:
  void Save() const;

  std::string preferencesPath;
  T value;
  T prevValue;
};

extern template class SavableValue<bool>;
extern template class SavableValue<float>;

}  // namespace Korrelo::Lumeta
