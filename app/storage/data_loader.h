#pragma once

#include <string>

#include "app/variables/events.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Loads a settings asset by its address, which is `_path` + `_assetName` + ".asset". Whoever makes
// such an asset registers it with Resources<std::any>.
class DataLoader : public Component {
 public:
  std::string _path = "Assets/Settings/";
  std::string _assetName;
  AssetEvent _onLoadSuccess;
  CustomEvent _onLoadFail;

  // One of the two events follows in the next frame.
  void LoadAsset();

 private:
  Task<> LoadAssetHandler(std::string address, std::string name);
};

}  // namespace Korrelo::Lumeta
