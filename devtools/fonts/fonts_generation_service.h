#pragma once

#include "devtools/fonts/language_source.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

struct FontData {
  std::string Font;
  std::string Language;
};

// The languages that share a font.
struct FontDataGroup {
  // It takes its characters as they are needed, so its table is left alone.
  bool IsDynamic = false;
  std::string Font;
  std::vector<std::string> Languages;
};

// Fills the character table of each static font with what its languages' translations need. A step
// whose source, term or font is missing is skipped.
class FontsGenerationService : public Component {
 public:
  // Finds the groups: the first only when there are none yet.
  void EditorTryUpdateFonts();
  void EditorUpdateFonts();
  void EditorModifyStaticFonts() const;

  std::u32string GetCharacters(const std::vector<std::string>& languageNames,
                               const LanguageSource& source) const;
  // Adds these and the required symbols, as far as the font can draw them, and logs its growth.
  void ModifyStaticFont(Font& font, std::u32string_view characters) const;
  static Font* GetFontAsset(const LanguageSource& source, std::string_view fontName);
  // The first `count` languages with their fonts, grouped in the order in which the fonts appear.
  static std::vector<std::vector<FontData>> GetFontGroups(
      std::size_t count, const std::vector<std::string>& languageNames,
      const std::vector<std::string>& fontNames);
  // A group whose font is not found stays empty.
  void SetupFontGroups(const std::vector<std::vector<FontData>>& groups,
                       const LanguageSource& source);
  const LanguageSource* GetLanguageSourceAssetWithFontTerm() const;

  bool _isCaseSensitive = false;
  std::string _requiredSymbols =
      "@!#$%^&*(){}[]_+,-./0123456789;?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The term that names each language's font.
  std::string _termName = "font";
  std::vector<LanguageSource> _languageAssets;
  std::vector<FontDataGroup> FontDataGroups;
};

}  // namespace Korrelo::Lumeta
