/*
 * Looks texts up by language code or by language name, falling back on English and then on an
 * empty string.
 */
#include "menu/localization/text_tables.h"

#include <algorithm>

#include "engine/text/unicode.h"

namespace Korrelo::Lumeta {

std::string TextByCode(std::span<const CodedText> table, std::string_view code) {
  auto entry = std::ranges::find(table, code, &CodedText::code);
  if (entry == table.end()) entry = std::ranges::find(table, "en", &CodedText::code);
  return std::string(entry == table.end() ? "" : entry->text);
}

std::string TextByLanguageName(const TextsByLanguage& tables, std::string_view key,
                               std::string_view name) {
  // For "english" itself the same table is tried twice, to the same result.
  for (const std::string& language : {Unicode::ToLower(name), std::string("english")}) {
    const auto table = tables.find(language);
    if (table == tables.end()) continue;
    if (const auto text = table->second.find(key); text != table->second.end()) return text->second;
  }
  return {};
}

// Only the language's name is lowered, so `part` must come in lower case: "Thai" would never
// match.
bool LanguageNameContains(std::string_view part) {
  return Unicode::ToLower(Localization::CurrentLanguage()).find(part) != std::string::npos;
}

}  // namespace Korrelo::Lumeta
