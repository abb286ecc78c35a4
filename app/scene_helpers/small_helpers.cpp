/*
 * Tests whether the oldest touch is over something, and turns a deep link into a stored setting.
 */
#include "app/scene_helpers/small_helpers.h"

#include "engine/device/prefs.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

bool RaycastHelper::IsPointerOverUIObject() {
  const EventSystem* system = EventSystem::Current();
  if (!system || Input::Touches().empty()) return false;
  return !system->RaycastAll(Input::Touches().front().position).empty();
}

void DeepLinkManager::OnDeepLinkActivated(std::string_view url) {
  Log::Info("DEEPLINKMANAGER: {}", url);
  const size_t mark = url.find('?');
  if (mark == std::string_view::npos) return;
  const std::string_view query = url.substr(mark + 1);
  // A second question mark ends the name: ?games?id=3 sets the flag, while ?games&id=3 doesn't,
  // because all of "games&id=3" is compared.
  if (query.substr(0, query.find('?')) == "games") Prefs::SetInt("deeplink_open_games", 1);
}

}  // namespace Korrelo::Lumeta
