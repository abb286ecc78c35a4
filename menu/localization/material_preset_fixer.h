#pragma once

#include <string>
#include <vector>

#include "engine/localization/localized_text.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// A change of font leaves a localized text with that font's plain material. This gives it the
// preset whose name starts the same way instead.
class MaterialPresetFixer : public Component {
 public:
  void UpdatePrefixes();
  void UpdateMaterial();
  Task<> UpdateMaterialNextFrame();

  int _materialNamePrefixLength = 10;  // A shorter name is compared whole.
  std::vector<FontMaterial> _originals;

 protected:
  void OnCreate() override;

 private:
  std::vector<std::string> _prefixes;
  Ref<Text> _text;
  Ref<LocalizedText> _localize;
};

}  // namespace Korrelo::Lumeta
