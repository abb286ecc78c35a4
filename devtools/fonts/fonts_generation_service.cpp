/*
 * Groups languages by the font that a localization term names for them, then fills each group's
 * static font with the characters its languages use. EditorUpdateFonts builds FontDataGroups from
 * the first source that has the term, and EditorModifyStaticFonts walks those groups, so it
 * changes nothing until they exist.
 */
#include "devtools/fonts/fonts_generation_service.h"

#include <algorithm>

#include "devtools/fonts/loc_term_utilities.h"
#include "engine/text/unicode.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void FontsGenerationService::EditorTryUpdateFonts() {
  // Existing groups are kept even if the sources have changed since; EditorUpdateFonts is the way
  // to rebuild them.
  if (FontDataGroups.empty()) EditorUpdateFonts();
}

void FontsGenerationService::EditorUpdateFonts() {
  const LanguageSource* source = GetLanguageSourceAssetWithFontTerm();
  if (!source) return;
  std::vector<std::string> languageNames;
  for (const LanguageData& language : source->languages) languageNames.push_back(language.name);
  // The term is sure to be found, as the source was chosen for having it. Its translations are
  // font names, matched to the languages by position.
  const std::vector<std::string>& fontNames = source->FindTerm(_termName)->translations;
  // The shorter list decides: 5 languages with 3 font names give 3 pairs, and the last two
  // languages join no group.
  const std::size_t count = std::min(languageNames.size(), fontNames.size());
  SetupFontGroups(GetFontGroups(count, languageNames, fontNames), *source);
}

void FontsGenerationService::EditorModifyStaticFonts() const {
  const LanguageSource* source = GetLanguageSourceAssetWithFontTerm();
  if (!source) return;
  for (const FontDataGroup& group : FontDataGroups) {
    Font* font = GetFontAsset(*source, group.Font);
    // The flag is the one recorded when the groups were built, not the font's present state.
    if (!font || group.IsDynamic) continue;
    std::u32string characters;
    for (const LanguageSource& asset : _languageAssets) {
      for (const char32_t character : GetCharacters(group.Languages, asset)) {
        // Languages and sources may share characters, so each is kept once, in the order of first
        // appearance.
        if (characters.find(character) == characters.npos) characters += character;
      }
    }
    ModifyStaticFont(*font, characters);
  }
}

std::u32string FontsGenerationService::GetCharacters(const std::vector<std::string>& languageNames,
                                                     const LanguageSource& source) const {
  std::u32string characters;
  for (const std::string& name : languageNames) {
    // A language that this source lacks adds nothing, as another source may have it.
    if (const LanguageData* language = source.FindLanguage(name)) {
      characters += LocTermUtilities::GetCharacters(language->code, _isCaseSensitive, source.terms,
                                                    source.languages);
    }
  }
  return characters;
}

void FontsGenerationService::ModifyStaticFont(Font& font, std::u32string_view characters) const {
  // Has to be a copy taken before the clearing, because these characters are put back first and
  // counted in the log.
  const std::u32string earlier = font.Characters();
  // The font is dynamic only while it is being filled. Leaving between here and the reset below
  // would keep it so.
  font.isDynamic = true;
  font.ClearCharacters();
  font.AddCharacters(earlier);
  font.AddCharacters(characters);
  font.AddCharacters(Unicode::Decode(_requiredSymbols));
  font.isDynamic = false;
  Log::Info("{}: Characters count changed from {} to {}", font.Name(), earlier.size(),
            font.Characters().size());
}

Font* FontsGenerationService::GetFontAsset(const LanguageSource& source,
                                           std::string_view fontName) {
  const auto found = std::ranges::find(source.fonts, fontName, &Font::Name);
  return found == source.fonts.end() ? nullptr : *found;
}

std::vector<std::vector<FontData>> FontsGenerationService::GetFontGroups(
    std::size_t count, const std::vector<std::string>& languageNames,
    const std::vector<std::string>& fontNames) {
  std::vector<std::vector<FontData>> groups;
  for (std::size_t i = 0; i < count; ++i) {
    const FontData pair{.Font = fontNames.at(i), .Language = languageNames.at(i)};
    // A group is created and given its first member in one statement, so front() is valid for
    // every group. Fonts A, B, A for three languages give one group with the first and third, and
    // one with the second.
    const auto group = std::ranges::find_if(
        groups, [&pair](const auto& members) { return members.front().Font == pair.Font; });
    (group == groups.end() ? groups.emplace_back() : *group).push_back(pair);
  }
  return groups;
}

void FontsGenerationService::SetupFontGroups(const std::vector<std::vector<FontData>>& groups,
                                             const LanguageSource& source) {
  FontDataGroups.clear();
  for (const std::vector<FontData>& members : groups) {
    FontDataGroup& group = FontDataGroups.emplace_back();
    const Font* font = GetFontAsset(source, members.at(0).Font);
    if (!font) continue;
    group.IsDynamic = font->isDynamic;
    group.Font = font->Name();
    for (const FontData& member : members) group.Languages.push_back(member.Language);
  }
}

const LanguageSource* FontsGenerationService::GetLanguageSourceAssetWithFontTerm() const {
  for (const LanguageSource& source : _languageAssets) {
    // The first match wins, so the order of _languageAssets decides when several sources have the
    // term.
    if (source.FindTerm(_termName)) return &source;
  }
  return nullptr;
}

}  // namespace Korrelo::Lumeta
