/*
 * Loads one asset by its address and raises either the success event with it or the failure event.
 */
#include "app/storage/data_loader.h"

#include "engine/scene/resources.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void DataLoader::LoadAsset() { Run(LoadAssetHandler(_path + _assetName + ".asset", _assetName)); }

Task<> DataLoader::LoadAssetHandler(std::string address, std::string name) {
  // Listeners added just after the call to LoadAsset are still in time.
  co_await NextFrame();
  if (const std::optional<std::any> asset = Resources<std::any>::Load(address)) {
    Log::Info("Asset has been loaded: [{}]", name);
    _onLoadSuccess.Raise(*asset);
  } else {
    Log::Info("Asset load has failed!");
    _onLoadFail.Raise();
  }
}

}  // namespace Korrelo::Lumeta
