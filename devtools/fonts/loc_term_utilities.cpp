/*
 * Collects the characters that one language's translations use. GetCharacters visits that
 * language's column in each term, AppendToCharSet strips the tags from a text and adds what is
 * left, and one set merges the lot before the final sort.
 */
#include "devtools/fonts/loc_term_utilities.h"

#include <algorithm>

#include "engine/localization/languages.h"
#include "engine/localization/localization.h"
#include "engine/text/unicode.h"

namespace Korrelo::Lumeta {
namespace {

// A character of two code units stays whole, and sorts where its first unit does.
std::pair<char32_t, char32_t> Utf16Order(char32_t character) {
  // U+1F600 gets the key 0xD800 and so comes before U+FF01, although its code point is larger. The
  // second member orders the characters that share this key.
  return {character > 0xFFFF ? U'\xD7FF' + 1 : character, character};
}

}  // namespace

std::u32string LocTermUtilities::GetCharacters(
    std::string_view languageCode, bool isCaseSensitive,
    const std::vector<TermData>& termsDataCollection,
    const std::vector<LanguageData>& languageDataCollection) {
  const bool isRTL = Languages::IsRightToLeft(languageCode);
  std::set<char32_t> found;
  for (std::size_t column = 0; column < languageDataCollection.size(); ++column) {
    if (languageDataCollection[column].code != languageCode) continue;
    for (const auto& [term, translations] : termsDataCollection) {
      if (column < translations.size()) {
        AppendToCharSet(found, translations[column], isRTL, isCaseSensitive);
      }
    }
  }
  std::u32string characters(found.begin(), found.end());
  std::ranges::sort(characters, {}, Utf16Order);
  return characters;
}

void LocTermUtilities::AppendToCharSet(std::set<char32_t>& characters, std::string_view text,
                                       bool isRTL, bool isCaseSensitive) {
  // Tags go before the reordering below, which could break up the sequences that mark them.
  const std::string plain = RemoveTagsPrefix(
      RemoveTagsPrefix(text, Localization::kParameterTagPrefix), Localization::kTermTagPrefix);
  if (plain.empty()) return;
  for (const char32_t character : Unicode::Decode(isRTL ? Unicode::ToDisplayOrder(plain) : plain)) {
    if (isCaseSensitive) {
      characters.insert(character);
    } else {
      characters.insert({Unicode::ToLower(character), Unicode::ToUpper(character)});
    }
  }
}

std::string LocTermUtilities::RemoveTagsPrefix(std::string_view text, std::string_view tagPrefix) {
  std::string rest(text);
  while (true) {
    const std::size_t begin = rest.find(tagPrefix);
    // With no tag left `begin` is npos and this search fails too. An unclosed tag also ends the
    // loop, and stays in the text.
    const std::size_t end = rest.find(']', begin);
    if (end == rest.npos) return rest;
    // With the prefix "[x", "ab[x1]c" has `begin` 2 and `end` 5, so four characters go and "abc"
    // is left. The next search starts from the front again.
    rest.erase(begin, end + 1 - begin);
  }
}

}  // namespace Korrelo::Lumeta
