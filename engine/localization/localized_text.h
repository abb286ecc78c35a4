#pragma once

#include <optional>
#include <string>

#include "engine/localization/localization.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Korrelo {

// Keeps the Text of its object in the current language. For a right-to-left language it also
// mirrors the text's alignment and sets its right-to-left flag.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string term = {}) : term(std::move(term)) {}

  // Sets both and localizes at once.
  void SetTerm(std::string textTerm, std::string termOfFont = {});
  void Localize();

  std::string term;  // While it is empty, the text's content is left alone.
  // Gives the name of the font. While it is empty, the text's font is left alone. A material named
  // after another font gives way to this one's plain material.
  std::string fontTerm;
  Localization::Texts parameters;
  bool localizeOnCreate = true;
  bool alwaysForceLocalize = false;  // Again whenever it is enabled.

  // Raised before the text gets the translation, which a handler may change.
  Event<std::string&> localized;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void ApplyFont(TextStyle& style) const;
  void ApplyDirection(TextStyle& style);

  std::string _languageShown;
  std::optional<TextAlignment> _normalAlignment;
  bool _isMirrored = false;
};

// AddText for a term: AddLocalizedText(panel, "Title", "quit-title", Place::TopBar(120), {...}).
LocalizedText& AddLocalizedText(UiParent parent, std::string name, std::string term,
                                const Placement& place = Place::Stretch(),
                                const TextLook& look = {});

}  // namespace Korrelo
