/*
 * Keeps a setting in memory and in the preferences together. A key that is new gets its default
 * stored at once.
 */
#include "app/sound/savable_value.h"

#include <stdexcept>
#include <utility>

#include "app/sound/base64.h"
#include "app/sound/boxed_value.h"
#include "engine/device/prefs.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

template <class T>
SavableValue<T>::SavableValue(std::string key, T defaultValue)
    : preferencesPath(std::move(key)), value(defaultValue), prevValue(defaultValue) {
  if (preferencesPath.empty()) throw std::invalid_argument("empty preferencesPath in savebleValue");
  if (!Prefs::Has(preferencesPath)) {
    Save();
    return;
  }
  const auto bytes = Base64::Decode(Prefs::GetString(preferencesPath));
  if (const auto stored = bytes ? BoxedValue::Read<T>(*bytes) : std::nullopt) {
    // prevValue keeps the default until the first Set: with default true and stored false, Value
    // gives false and PrevValue true.
    value = *stored;
  } else {
    // The entry itself is left as it is until the next Set.
    Log::Warning("The setting {} cannot be decoded; using its default", preferencesPath);
  }
}

template <class T>
void SavableValue<T>::Set(T newValue) {
  prevValue = std::exchange(value, newValue);
  Save();
  // Raised last, so that listeners find both values and the stored entry up to date.
  OnChanged.Raise();
}

template <class T>
void SavableValue<T>::Save() const {
  Prefs::SetString(preferencesPath, Base64::Encode(BoxedValue::Write(value)));
}

template class SavableValue<bool>;
template class SavableValue<float>;

}  // namespace Korrelo::Lumeta
