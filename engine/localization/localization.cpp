/*
 * Turns terms into texts: LookUp finds the raw text in the language's file, its font or the
 * English file, and FillTags then replaces the tags in it. The current language is not stored here
 * but read from Fonts, and a change goes through Select, which raises the two events. Files are
 * loaded at first use and kept by TermsOf.
 */
#include "engine/localization/localization.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/localization/culture.h"
#include "engine/text/font.h"
#include "platform/base/assets.h"
#include "platform/base/faults.h"

namespace Korrelo::Localization {
namespace {

const Language& Current() {
  const Language* language = Languages::WithCode(Fonts::Language());
  return language ? *language : Languages::English();
}

void Select(const Language* language) {
  // Both pointers lead into the one table of languages, so comparing addresses is enough. Choosing
  // the current language again raises nothing.
  if (!language || language == &Current()) return;
  // Comes before the events, because handlers that ask for the current language get it from Fonts.
  Fonts::SetLanguage(language->code);
  TextsOutdated().Raise();
  Localized().Raise();
}

Texts Load(std::string_view code) {
  if (!Languages::WithCode(code)) return {};
  const std::string path = fmt::format("translations/{}.json", code);
  try {
    // A missing file is parsed as an empty text, which throws, so it is reported below like a
    // malformed one.
    return nlohmann::json::parse(Assets::Read(path).value_or("")).get<Texts>();
  } catch (const nlohmann::json::exception&) {
    ReportFault(fmt::format("{} is missing, or is not an object of texts", path));
    return {};
  }
}

bool IsFontTerm(std::string_view term) { return term == kFontTerm || term.ends_with("-font"); }

const std::string* Find(const Texts& texts, std::string_view key) {
  const auto found = texts.find(key);
  // An entry with an empty text counts as absent, so LookUp goes on to English for it.
  return found == texts.end() || found->second.empty() ? nullptr : &found->second;
}

// With its tags as they are.
std::string LookUp(std::string_view code, std::string_view term) {
  if (term.empty()) return {};
  if (const std::string* text = Find(TermsOf(code), term)) return *text;
  // Asked before English, or an English font entry would win over the font of this language.
  if (IsFontTerm(term)) return Fonts::ForLanguage(code).Name();
  if (const std::string* text = Find(TermsOf(Languages::English().code), term)) return *text;
  ReportFaultOnce(fmt::format("There is no term \"{}\"", term));
  return {};
}

// What is put in is not searched again, so no text can expand for ever.
template <class ValueOf>
void Fill(std::string& text, std::string_view prefix, ValueOf valueOf) {
  for (std::size_t begin = text.find(prefix); begin != text.npos;) {
    const std::size_t end = text.find(']', begin);
    if (end == text.npos) return;
    const std::size_t name = begin + prefix.size();
    const std::string value = valueOf(text.substr(name, end - name));
    text.replace(begin, end + 1 - begin, value);
    // Goes on after the value just put in. With count given as 3, "[param:count] left" becomes "3
    // left" and the search resumes at index 1.
    begin = text.find(prefix, begin + value.size());
  }
}

}  // namespace

std::string CurrentLanguage() { return std::string(Current().name); }

std::string CurrentLanguageCode() { return std::string(Current().code); }

bool IsRightToLeft() { return Languages::IsRightToLeft(Current().code); }

void SetLanguage(std::string_view name) { Select(Languages::Named(name)); }

void SetLanguageCode(std::string_view code) { Select(Languages::WithCode(code)); }

std::string DeviceLanguage() {
  const Culture culture = Culture::Current();
  // The table has no sh, so without this line the answer would be "Unknown".
  if (culture.LanguageCode() == "sh") return "SerboCroatian";
  const Language* language = Languages::ForCulture(culture);
  return std::string(language ? language->name : "Unknown");
}

std::string LanguageCodeOf(std::string_view name) {
  const Language* language = Languages::Named(name);
  return std::string(language ? language->code : "");
}

std::string Translate(std::string_view term, const Texts& parameters) {
  return TranslateInto(Current().code, term, parameters);
}

std::string TranslateInto(std::string_view code, std::string_view term, const Texts& parameters) {
  return FillTags(LookUp(code, term), code, parameters);
}

std::string FillTags(std::string text, std::string_view code, const Texts& parameters) {
  // Terms go first, so that parameter tags inside their texts are filled too. A term tag that
  // comes in with a term's text or a parameter's value stays as it is.
  Fill(text, kTermTagPrefix, [&](const std::string& other) { return LookUp(code, other); });
  Fill(text, kParameterTagPrefix, [&](const std::string& name) -> std::string {
    if (parameters.contains(name)) return parameters.at(name);
    ReportFaultOnce(fmt::format("A text was not given its parameter \"{}\"", name));
    return {};
  });
  return text;
}

bool HasTerm(std::string_view term) {
  return IsFontTerm(term) || Find(TermsOf(Languages::English().code), term);
}

std::string AppName(std::string_view code) { return TranslateInto(code, "app-name"); }

const Texts& TermsOf(std::string_view code) {
  static std::map<std::string, Texts, std::less<>> loaded;
  auto found = loaded.find(code);
  // A failed load is kept as well, so it is not tried again. References handed out stay good, as a
  // map does not move its entries when it grows.
  if (found == loaded.end()) found = loaded.emplace(code, Load(code)).first;
  return found->second;
}

Event<>& Localized() {
  static Event<> event;
  return event;
}

Event<>& TextsOutdated() {
  static Event<> event;
  return event;
}

}  // namespace Korrelo::Localization
