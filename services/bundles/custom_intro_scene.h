#pragma once

#include "app/startup/initial_settings.h"
#include "services/bundles/asset_bundle_manager.h"
#include "services/bundles/progress_bar.h"

namespace Korrelo::Lumeta {

// A start-up that fetches the product's bundle after the intro, and goes on only once it has it.
// The scene needs an AssetBundleManager too.
class CustomIntroScene : public InitialSettings {
 public:
  void ShowProgress(float progress) { ProgressBar::Show(*_progressBar, progress); }
  void OnDownloadCompleted(const AssetBundleManager::Bundle& bundle, bool isCached);

  Template progressBarTemplate = ProgressBar::StandardTemplate();
  Ref<SceneObject> canvas;

 protected:
  void StartGame() override;
  Routine SetAnimation() override;

 private:
  void DownloadProduct();

  Ref<SceneObject> _progressBar;
};

}  // namespace Korrelo::Lumeta
