/*
 * Stores the chosen language code first, since the path of the picture is looked up after it, then
 * shows that picture.
 */
#include "devtools/test_scenes/locale_sample.h"

#include "menu/localization/locale.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void LocaleSample::OnButtonPressed(std::string_view shortCode) const {
  Locale::SetShortCode(shortCode);
  const std::string path = Locale::LocalizedPathForResources("parental_gate_title");
  Log::Info("{}", path);
  tempImage->SetSprite(path);
}

}  // namespace Korrelo::Lumeta
