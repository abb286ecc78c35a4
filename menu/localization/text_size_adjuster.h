#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// Changes the Text of its object for the languages that need it, and follows the language.
class TextSizeAdjuster : public Component {
 public:
  enum class Language {
    Arabic,
    Chinese,
    Japanese,
    Korean,
    Indic,
    Czech,
    Thai,
    Vietnamese,
    Tagalog,
    Catalan,
    Indonesian,
    Malay,
    Portuguese,
    PortugueseBrazil,
  };

  // Each value counts only when the flag before it is set.
  struct Adjustment {
    void Apply(Text& text) const;

    TextSizeAdjuster::Language Language = Language::Arabic;
    bool ChangeMaxSize = false;
    float MaxSize = -1;
    bool ChangeLineSpacing = false;
    float LineSpacing = -1;
    bool ChangeScale = false;
    float Scale = -1;
    bool ChangeFontStyle = false;
    Korrelo::FontStyle FontStyle = FontStyle::Normal;
    bool ChangeAlignment = false;
    TextAlignment Alignment = TextAlignment::Center;
    bool ChangeMargin = false;
    TextMargin Margin;
  };

  // Applies the first adjustment for the current language, on top of whatever the text has now.
  // When there is none, the text goes back to how it was at the start.
  void UpdateText();

  std::vector<Adjustment> _adjustments;

 protected:
  void OnStart() override;

 private:
  void RestoreDefaults();
  bool IsMirrored() const;

  Ref<Text> _text;
  FontStyle _defaultFontStyle = FontStyle::Normal;
  float _defaultMaxSize = 0;
  float _defaultLineSpacing = 0;
  Vec2 _defaultScale;
  TextAlignment _defaultAlignment = TextAlignment::Center;
  TextMargin _defaultMargin;
  bool _wasMirrored = false;
};

}  // namespace Korrelo::Lumeta
