#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/localization/languages.h"

// The current language and the translations. A run starts in English.
//
// translations/<code>.json is one flat object from term to text, in reading order. A text may hold
// the tags of engine/text/markup.h, "[term:app-name]" for another term's text, and "[param:count]"
// for a value that the caller gives.
namespace Korrelo::Localization {

using Texts = std::map<std::string, std::string, std::less<>>;

inline constexpr std::string_view kParameterTagPrefix = "[param:";
inline constexpr std::string_view kTermTagPrefix = "[term:";
// This term, and any that ends in "-font", needs no entry: it gives the language's font.
inline constexpr std::string_view kFontTerm = "font";

std::string CurrentLanguage();  // Its name.
std::string CurrentLanguageCode();
bool IsRightToLeft();
// A name or code of no language of ours changes nothing.
void SetLanguage(std::string_view name);
void SetLanguageCode(std::string_view code);

// One of our names, or "SerboCroatian", or "Unknown".
std::string DeviceLanguage();
// Empty for a name of no language of ours.
std::string LanguageCodeOf(std::string_view name);

// In the current language, or else in English. A term that English lacks too is a fault and gives
// nothing, as the empty term does without one.
std::string Translate(std::string_view term, const Texts& parameters = {});
std::string TranslateInto(std::string_view code, std::string_view term,
                          const Texts& parameters = {});
// The term and parameter tags of any text. A parameter that is not given is a fault.
std::string FillTags(std::string text, std::string_view code, const Texts& parameters);
bool HasTerm(std::string_view term);
std::string AppName(std::string_view code);
// What a language's own file holds. It is read when first needed.
const Texts& TermsOf(std::string_view code);

// Raised after every change of language, once every LocalizedText has its new text.
Event<>& Localized();
// Raised just before that, for LocalizedText.
Event<>& TextsOutdated();

}  // namespace Korrelo::Localization
