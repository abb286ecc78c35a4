/*
 * Opens the maker's fixed links from a button or from a click on a link in the text. Both ways
 * lead to OpenUrl, which ignores further requests for a second.
 */
#include "parents/links/link_opener_old.h"

#include "app/native/my_native_bindings.h"
#include "engine/audio/sound_manager.h"
#include "engine/ui/text.h"
#include "parents/links/maker_addresses.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void LinkOpenerOld::OnLinkPressed(std::string urlID) {
  SoundManager::PlaySound(_commonAudioClips.clickClip);
  Run(OpenUrl(std::move(urlID)));
}

void LinkOpenerOld::OnPointerClick(const PointerEvent& event) {
  if (const auto link = Object().Require<Text>().LinkAt(event.position)) Run(OpenUrl(link->id));
}

Routine LinkOpenerOld::OpenUrl(std::string urlID) {
  // The sound comes before the check, so a press that is ignored can still be heard.
  SoundManager::PlaySound(_commonAudioClips.clickClip);
  if (!canOpenUrl) co_return;
  canOpenUrl = false;
  const std::string address = MakerAddresses::Of(urlID);
  // An unknown id opens nothing but still takes the second's wait.
  if (!address.empty()) MyNativeBindings::OpenURL(address);
  co_await Seconds(1);
  Log::Info("CAN OPEN URL");
  canOpenUrl = true;
}

}  // namespace Korrelo::Lumeta
