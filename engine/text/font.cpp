/*
 * Holds the table of fonts, picks one for a language and asks Fontconfig which characters a family
 * covers. The fonts live in one static array, and Find and ForLanguage hand out places in it, so
 * characters added to a font are there for everyone who uses it. ForLanguage goes by the code it
 * is given, not by the language set here.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace Korrelo {
namespace {

constexpr Font::Metrics kAlphabet{1.25f, 0.35f};
constexpr Font::Metrics kIdeographs{1.35f, 0.38f};

// The rounded font has no Greek or Cyrillic, and each of the four East Asian languages draws the
// characters that they share in its own way.
constexpr std::pair<std::string_view, std::string_view> kFontOfLanguage[] = {
    {"ar", "Noto Sans Arabic"},    {"bg", Fonts::kSans},           {"el", Fonts::kSans},
    {"he", "Noto Sans Hebrew"},    {"hi", "Noto Sans Devanagari"}, {"ja", "Noto Sans CJK JP"},
    {"ko", "Noto Sans CJK KR"},    {"ru", Fonts::kSans},           {"sr", Fonts::kSans},
    {"th", Fonts::kThai},          {"uk", Fonts::kSans},           {"zh-CN", "Noto Sans CJK SC"},
    {"zh-TW", "Noto Sans CJK TC"},
};

// A static inside a function is made at the first call, so it is ready whichever file's statics
// are set up first.
std::string& CurrentLanguage() {
  static std::string code = "en";
  return code;
}

}  // namespace

// Lists the installed fonts that have this family name and hold the character; one hit is enough.
// Each Fontconfig object is freed by its own destroy function on every way out.
bool Font::CanDraw(char32_t character) const {
  const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> wanted(FcCharSetCreate(),
                                                                       FcCharSetDestroy);
  if (!FcCharSetAddChar(wanted.get(), character)) return false;
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, _name.c_str(), FC_CHARSET, FcTypeCharSet,
                     wanted.get(), nullptr),
      FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fields(
      FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
      FcFontList(nullptr, pattern.get(), fields.get()), FcFontSetDestroy);
  return found && found->nfont > 0;
}

// Goes on after a failure, so the other characters still get in. Given "xyx", a dynamic font that
// can draw both stores x and y once each. A font that is not dynamic only confirms what it already
// has.
bool Font::AddCharacters(std::u32string_view characters) {
  bool tookAll = true;
  for (const char32_t character : characters) {
    // Looked up first, which avoids duplicates and spares a search through the installed fonts.
    if (_characters.find(character) != _characters.npos) continue;
    if (isDynamic && CanDraw(character)) {
      _characters += character;
    } else {
      tookAll = false;
    }
  }
  return tookAll;
}

namespace Fonts {

std::span<Font> All() {
  static std::array fonts{
      Font(kRounded, kAlphabet),
      Font(kSans, kAlphabet),
      Font("Noto Sans Arabic", {1.55f, 0.26f}),
      Font("Noto Sans Hebrew", {1.25f, 0.31f}),
      Font("Noto Sans Devanagari", {1.45f, 0.31f}),
      Font(kThai, {1.5f, 0.33f}),
      Font("Noto Sans CJK SC", kIdeographs, /*dynamic=*/true),
      Font("Noto Sans CJK TC", kIdeographs, /*dynamic=*/true),
      Font("Noto Sans CJK JP", kIdeographs, /*dynamic=*/true),
      Font("Noto Sans CJK KR", kIdeographs, /*dynamic=*/true),
  };
  return fonts;
}

Font* Find(std::string_view name) {
  const std::span<Font> fonts = All();
  const auto found = std::ranges::find(fonts, name, &Font::Name);
  return found == fonts.end() ? nullptr : &*found;
}

// Codes must match exactly: "zh-CN" finds its font, while a bare "zh" falls to the rounded one, as
// "en" does. Each family named in kFontOfLanguage must also be in All, since the result of Find is
// used without a check.
const Font& ForLanguage(std::string_view code) {
  for (const auto& [language, font] : kFontOfLanguage) {
    if (language == code) return *Find(font);
  }
  return *Find(kRounded);
}

// Refers to the very string that SetLanguage overwrites, so a reference that is kept shows later
// changes.
const std::string& Language() { return CurrentLanguage(); }

void SetLanguage(std::string_view code) { CurrentLanguage() = code; }

}  // namespace Fonts
}  // namespace Korrelo
