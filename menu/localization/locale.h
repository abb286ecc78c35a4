#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Finds pictures that differ by language. Its short code is a choice of its own, which has no
// bearing on the language of the texts.
class Locale : public Component {
 public:
  struct Entry {
    std::string_view shortCode;
    std::string_view language;
  };
  static const std::span<const Entry> ShortCodeOfLanguage;

  // In lower case; "english" for a code that is not in the table.
  static std::string CurrentLanguage();
  // The stored one, or else one cut from the device's tag.
  static std::string GetShortCode();
  static std::string GetDeviceShortCode();
  static void SetShortCode(std::string_view shortCode);
  // The English path when the current language has no such picture.
  static std::string LocalizedPathForResources(std::string_view fileName);
};

}  // namespace Korrelo::Lumeta
