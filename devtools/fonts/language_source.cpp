/*
 * Turns the app's texts into one table with a row for each term and a column for each language,
 * and looks things up in it. A language's index in `languages` is its column in the `translations`
 * of each term, so neither may be reordered alone. The lookups compare names exactly and return
 * pointers into the source's own vectors, which stop being valid when those vectors grow.
 */
#include "devtools/fonts/language_source.h"

#include <algorithm>

#include "engine/localization/languages.h"
#include "engine/localization/localization.h"

namespace Korrelo::Lumeta {

LanguageSource LanguageSource::OfTheApp() {
  const auto languages = Languages::All();
  LanguageSource source;
  std::map<std::string, std::vector<std::string>> table;
  for (std::size_t column = 0; column < languages.size(); ++column) {
    const auto [code, name] = languages[column];
    source.languages.push_back({std::string(name), std::string(code)});
    Localization::Texts texts = Localization::TermsOf(code);
    texts.emplace(Localization::kFontTerm, Fonts::ForLanguage(code).Name());
    for (auto& [term, text] : texts) {
      // Sizes the whole row at once, so a language without this term leaves an empty column and
      // the others keep their places.
      table[term].resize(languages.size());
      table[term][column] = std::move(text);
    }
  }
  for (auto& [term, translations] : table) source.terms.push_back({term, std::move(translations)});
  for (Font& font : Fonts::All()) source.fonts.push_back(&font);
  return source;
}

const TermData* LanguageSource::FindTerm(std::string_view term) const {
  const auto found = std::ranges::find(terms, term, &TermData::term);
  return found == terms.end() ? nullptr : &*found;
}

const LanguageData* LanguageSource::FindLanguage(std::string_view name) const {
  const auto found = std::ranges::find(languages, name, &LanguageData::name);
  if (found != languages.end()) return &*found;
  // Cuts at the first " (", so the shorter name holds none and a second miss ends in null.
  const std::size_t region = name.find(" (");
  return region == name.npos ? nullptr : FindLanguage(name.substr(0, region));
}

}  // namespace Korrelo::Lumeta
