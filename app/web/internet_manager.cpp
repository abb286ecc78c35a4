/*
 * Maps the phone's reachability to a network type, from which the header's connection tests are
 * derived on each call; nothing is cached.
 */
#include "app/web/internet_manager.h"

#include "engine/device/phone.h"

namespace Korrelo::Lumeta {

InternetManager::NetworkTypes InternetManager::CheckInternetType() {
  switch (Phone().GetReachability()) {
    case Reachability::LocalNetwork: return NetworkTypes::WiFi;
    case Reachability::CarrierData: return NetworkTypes::Mobile;
    case Reachability::NotReachable: break;
  }
  return NetworkTypes::None;
}

}  // namespace Korrelo::Lumeta
