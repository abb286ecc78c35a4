#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Korrelo {

// One of the app's fonts. A character that it lacks is drawn from the others.
class Font {
 public:
  // Both in font sizes: scripts with marks above and below need more room than Latin.
  struct Metrics {
    float lineHeight;
    float baseline;  // Below the middle of the line.
  };

  Font(std::string_view family, Metrics metrics, bool dynamic = false)
      : isDynamic(dynamic), _name(family), _metrics(metrics) {}

  const std::string& Name() const { return _name; }
  Metrics GetMetrics() const { return _metrics; }
  // By itself, without the fonts that it falls back on.
  bool CanDraw(char32_t character) const;

  // The character table: what the font is known to be needed for, in the order of adding. It is
  // there for whoever cuts the font files down for a store build; drawing does not consult it.
  const std::u32string& Characters() const { return _characters; }
  // Takes those that it can draw. False when any was left out, as all are unless it is dynamic.
  bool AddCharacters(std::u32string_view characters);
  void ClearCharacters() { _characters.clear(); }

  bool isDynamic;

 private:
  std::string _name;
  Metrics _metrics;
  std::u32string _characters;
};

// No font file is opened until a text is first measured or drawn.
namespace Fonts {

inline constexpr std::string_view kRounded = "Quicksand";
inline constexpr std::string_view kSans = "Noto Sans";
inline constexpr std::string_view kThai = "Noto Sans Thai";

std::span<Font> All();
Font* Find(std::string_view name);
const Font& ForLanguage(std::string_view code);

// The code of the language that texts are set in: it picks their font unless they name one, and the
// regional forms of letters. Localization keeps it current.
const std::string& Language();
void SetLanguage(std::string_view code);

}  // namespace Fonts
}  // namespace Korrelo
