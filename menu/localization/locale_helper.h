#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// When it starts, selects the language of the device's preferred tag.
class LocaleHelper : public Component {
 public:
  enum class SupportedLanguage {
    EnglishUS,
    Russian,
    Arabic,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Croatian,
    Czech,
    Danish,
    Dutch,
    EnglishUK,
    Estonian,
    Filipino,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Malay,
    Norwegian,
    Polish,
    PortuguesePT,
    PortugueseBR,
    Romanian,
    Serbian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Undefined,
  };
  struct Mapping {
    std::string_view key;
    SupportedLanguage language;
  };
  static const std::span<const Mapping> languageMapping;

  // That of the longest key with which the tag begins, in whole subtags; else EnglishUS.
  static SupportedLanguage GetSupportedLanguage();
  static std::string GetLanguageName(SupportedLanguage language);
  static void SetLocalizationLanguage(SupportedLanguage language);

 protected:
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
