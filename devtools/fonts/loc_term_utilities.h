#pragma once

#include <set>

#include "devtools/fonts/language_source.h"

namespace Korrelo::Lumeta {

// Finds the characters that translations need.
class LocTermUtilities {
 public:
  // Each once, in the order of their UTF-16 code units.
  static std::u32string GetCharacters(std::string_view languageCode, bool isCaseSensitive,
                                      const std::vector<TermData>& termsDataCollection,
                                      const std::vector<LanguageData>& languageDataCollection);
  // Those outside the text's parameter and term tags; of a right-to-left text, the joined forms.
  // Unless `isCaseSensitive`, each in both letter cases.
  static void AppendToCharSet(std::set<char32_t>& characters, std::string_view text, bool isRTL,
                              bool isCaseSensitive);
  // From each `tagPrefix` up to and including the next "]".
  static std::string RemoveTagsPrefix(std::string_view text, std::string_view tagPrefix);
};

}  // namespace Korrelo::Lumeta
