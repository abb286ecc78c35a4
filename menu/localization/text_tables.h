#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/localization/localization.h"

// The two ways in which the texts that are not terms are looked up. Both fall back on English.
namespace Korrelo::Lumeta {

struct CodedText {
  std::string_view code;
  std::string_view text;
};

// The entry for a language code, or else the one for "en".
std::string TextByCode(std::span<const CodedText> table,
                       std::string_view code = Localization::CurrentLanguageCode());

// From a language's name in lower case to its texts.
using TextsByLanguage = std::map<std::string, Localization::Texts, std::less<>>;

// From the "english" table when the language has no table, or that lacks the key.
std::string TextByLanguageName(const TextsByLanguage& tables, std::string_view key,
                               std::string_view name = Localization::CurrentLanguage());

// Whether the current language's name, in lower case, contains this.
bool LanguageNameContains(std::string_view part);

}  // namespace Korrelo::Lumeta
