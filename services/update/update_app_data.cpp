/*
 * Gathers the settings of the version check and picks the store page that suits the running build
 * from a short list of links.
 */
#include "services/update/update_app_data.h"

#include "engine/device/application.h"
#include "engine/net/net.h"
#include "platform/base/log.h"
#include "services/update/update_popup_layout.h"

namespace Korrelo::Lumeta {

UpdateAppData UpdateAppData::OfTheApp() {
  const std::string app = Application::PackageId();
  // Fields not named here keep their header defaults, such as the timeout of 5 seconds. The named
  // ones must stay in declaration order.
  return {._url = Net::ServerUrl("/version-manager/shared-api/check-version"),
          ._updatePopupTemplate = {"UpdatePopup", BuildUpdatePopup},
          ._updateDataLinks = {{StoreType::GooglePlay, "market://details?id=" + app},
                               {StoreType::Amazon, "amzn://apps/android?p=" + app},
                               {StoreType::IOS, "https://korrelo.example.com/lumeta"}}};
}

std::string UpdateAppData::GetStoreLink() const {
  for (const UpdateDataLink& link : _updateDataLinks) {
    // The first match wins, so a second link for the same store would be ignored.
    if (link.Platform() == UpdateAppExtensions::CurrentStoreType()) return link.StoreUrl();
  }
  Log::Error("[UpdateAppData] Platform not found, return empty link");
  return {};
}

}  // namespace Korrelo::Lumeta
