#pragma once

#include "services/bundles/asset_bundle_manager.h"
#include "services/bundles/progress_bar.h"

namespace Korrelo::Lumeta {

// A menu icon, on a canvas, that fetches a game's bundle and then opens the bundle's first scene.
class MenuItemController : public Component {
 public:
  // For the icon's tap. Further taps do nothing while one is being answered.
  void DownloadContent();
  void ShowProgress(float progress) { ProgressBar::Show(*_progressBar, progress); }
  void OnAssetBundleLoaded(const AssetBundleManager::Bundle& assetBundle, bool isCached);
  void OnAssetBundleFailed() {}
  // Those of the active bundle whose names contain this one, in any letter case.
  static void LoadScene(std::string_view nameOfScene);

  // The bundle's name.
  std::string nameOfDownloadingScene;
  Template progressBarTemplate = ProgressBar::StandardTemplate();

 protected:
  void OnStart() override;

 private:
  Routine FillUpAndOpen(AssetBundleManager::Bundle assetBundle, bool isCached);

  Ref<SceneObject> _progressBar;
  RunHandle _downloading;
  RunHandle _opening;
};

}  // namespace Korrelo::Lumeta
