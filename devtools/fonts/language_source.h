#pragma once

#include <string>
#include <vector>

#include "engine/text/font.h"

namespace Korrelo::Lumeta {

struct LanguageData {
  std::string name;
  std::string code;
};

struct TermData {
  std::string term;
  // One for each language of its source, in their order; empty where there is none.
  std::vector<std::string> translations;
};

// A table of translations, with the fonts that go with it.
struct LanguageSource {
  // All of the app's terms, and the term "font".
  static LanguageSource OfTheApp();

  // Each gives null when there is none.
  const TermData* FindTerm(std::string_view term) const;
  // "English (Canada)" finds "English" when it has no entry of its own.
  const LanguageData* FindLanguage(std::string_view name) const;

  std::vector<LanguageData> languages;
  std::vector<TermData> terms;
  std::vector<Font*> fonts;
};

}  // namespace Korrelo::Lumeta
