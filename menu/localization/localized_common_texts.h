#pragma once

#include "engine/scene/component.h"
#include "menu/localization/text_tables.h"

namespace Korrelo::Lumeta {

// Captions that the maker's apps have in common, such as "for-parents" and "next".
class LocalizedCommonTexts : public Component {
 public:
  // Read from localization/common-texts.json on first use.
  static const TextsByLanguage& textsByLanguage();
};

}  // namespace Korrelo::Lumeta
