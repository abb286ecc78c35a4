/*
 * Turns a short language code into a folder name and so into the path of a picture. The code is
 * the stored choice if there is one, and otherwise comes from the device's preferred tag. Nothing
 * is cached, so a new choice counts from the next call.
 */
#include "menu/localization/locale.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/native/my_native_bindings.h"
#include "engine/device/prefs.h"
#include "engine/text/unicode.h"
#include "platform/base/assets.h"

namespace Korrelo::Lumeta {
namespace {

using KRToolkitUtilities::NativeBindings::MyNativeBindings;

// Names the saved choice in the preferences: with another spelling, choices already stored would
// no longer be found.
constexpr std::string_view kShortCodeKey = "shord-code";

// The lower-cased language is also a folder name in LocalizedPathForResources, so a changed name
// changes where pictures are sought. Several codes may share a language, as "iw" and "he" do.
constexpr Locale::Entry kEntries[] = {
    {"ar", "Arabic"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fil", "Fillipino"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"iw", "Hebrew"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"id", "Indonesian"},
    {"in", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"ms", "Malay"},
    {"nb", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"pt-BR", "Portuguese-Brazil"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"hr", "Croatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"sr", "Serbian"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese-Simplified"},
    {"zh-Hans", "Chinese-Simplified"},
    {"zh-Hant", "Chinese-Traditional"},
    {"hu", "Hungarian"},
};

}  // namespace

const std::span<const Locale::Entry> Locale::ShortCodeOfLanguage = kEntries;

std::string Locale::CurrentLanguage() {
  const auto entry = std::ranges::find(kEntries, GetShortCode(), &Entry::shortCode);
  return entry == std::end(kEntries) ? "english" : Unicode::ToLower(entry->language);
}

std::string Locale::GetShortCode() {
  if (Prefs::Has(kShortCodeKey)) return Prefs::GetString(kShortCodeKey);
  const std::string tag = GetDeviceShortCode();
  // Sought before the cut to two letters, which would turn "zh-Hant-TW" into "zh", simplified
  // Chinese, and "fil-PH" into "fi", Finnish.
  for (const char* longCode : {"zh-Hans", "zh-Hant", "pt-BR", "fil"}) {
    if (tag.find(longCode) != tag.npos) return longCode;
  }
  // An empty tag gives an empty code, which CurrentLanguage turns into "english".
  return tag.substr(0, 2);
}

std::string Locale::GetDeviceShortCode() { return MyNativeBindings::GetPrefferedLanguage(); }

void Locale::SetShortCode(std::string_view shortCode) {
  Prefs::SetString(kShortCodeKey, shortCode);
}

std::string Locale::LocalizedPathForResources(std::string_view fileName) {
  const std::string path = fmt::format("localization/{}/{}", CurrentLanguage(), fileName);
  // The test adds ".svg", but the returned path has no extension.
  return Assets::Exists(path + ".svg") ? path : fmt::format("localization/English/{}", fileName);
}

}  // namespace Korrelo::Lumeta
