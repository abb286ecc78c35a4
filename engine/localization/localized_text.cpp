#include "engine/localization/localized_text.h"

namespace Korrelo {

void LocalizedText::OnCreate() {
  Localization::TextsOutdated().Subscribe(*this, [this] { Localize(); });
  // It may have been given a term while its object was still inactive, and missed a change since.
  const bool outdated =
      !_languageShown.empty() && _languageShown != Localization::CurrentLanguageCode();
  if (localizeOnCreate || outdated) Localize();
}

void LocalizedText::OnEnable() {
  if (alwaysForceLocalize) Localize();
}

void LocalizedText::SetTerm(std::string textTerm, std::string termOfFont) {
  term = std::move(textTerm);
  fontTerm = std::move(termOfFont);
  Localize();
}

void LocalizedText::Localize() {
  _languageShown = Localization::CurrentLanguageCode();
  std::string translation = Localization::Translate(term, parameters);
  localized.Raise(translation);

  Text& text = Object().Require<Text>();
  if (!term.empty()) text.SetText(std::move(translation));
  ApplyFont(text.EditStyle());
  ApplyDirection(text.EditStyle());
}

void LocalizedText::ApplyFont(TextStyle& style) const {
  if (fontTerm.empty()) return;
  style.font = Localization::Translate(fontTerm);
  const std::string& material = style.material.name;
  if (!material.empty() && !material.starts_with(style.font)) {
    style.material = {.name = style.font + " Plain"};
  }
}

// Only a change of direction touches the alignment, so that what a layout has set since stands.
void LocalizedText::ApplyDirection(TextStyle& style) {
  if (!_normalAlignment) _normalAlignment = style.alignment;
  style.rightToLeft = Localization::IsRightToLeft();
  if (std::exchange(_isMirrored, style.rightToLeft) != style.rightToLeft) {
    style.alignment = _isMirrored ? Mirrored(*_normalAlignment) : *_normalAlignment;
  }
}

LocalizedText& AddLocalizedText(UiParent parent, std::string name, std::string term,
                                const Placement& place, const TextLook& look) {
  Text& text = AddText(parent, std::move(name), {}, place, look);
  return text.Object().Add<LocalizedText>(std::move(term));
}

}  // namespace Korrelo
