/*
 * Takes a tap on a menu icon through to an open scene. DownloadContent starts the download, whose
 * reports move the icon's bar, and its success hands the bundle to FillUpAndOpen, which lets the
 * bar run full before opening the first scene. The two run handles together span that whole path,
 * and a tap is ignored while either is running.
 */
#include "services/bundles/menu_item_controller.h"

#include "app/transition/scene_transition.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kWholeFillTime = 5;

void OpenThroughBlack(const std::string& scene) {
  SceneTransition::_instance().LoadSceneWithTransition(scene, /*transparent=*/false, 1, kBlack);
}

}  // namespace

void MenuItemController::OnStart() {
  // An icon without a parent counts as a large one.
  const SceneObject* parent = Object().Parent();
  const bool isSmall = parent && parent->Name() == "IconsMiniGames";
  _progressBar = ProgressBar::AddHidden(progressBarTemplate, Object(), isSmall ? 0.5f : 1);
}

void MenuItemController::DownloadContent() {
  if (_downloading.IsRunning() || _opening.IsRunning()) return;
  nameOfDownloadingScene = Unicode::ToLower(nameOfDownloadingScene);
  _downloading = Run(AssetBundleManager::DownloadBundle(
      nameOfDownloadingScene, [this](float progress) { ShowProgress(progress); },
      [this](const auto& bundle, bool isCached) { OnAssetBundleLoaded(bundle, isCached); },
      [this] { OnAssetBundleFailed(); }));
}

void MenuItemController::OnAssetBundleLoaded(const AssetBundleManager::Bundle& assetBundle,
                                             bool isCached) {
  _opening = Run(FillUpAndOpen(assetBundle, isCached));
}

// Takes the bundle by value, since a reference could be gone by the time the coroutine resumes.
Routine MenuItemController::FillUpAndOpen(AssetBundleManager::Bundle assetBundle, bool isCached) {
  if (_progressBar && !isCached) {
    Image& fill = ProgressBar::FillOf(*_progressBar);
    // The time shrinks with what is left to fill: from 0.4 it is (1 - 0.4) * 5 = 3 seconds, and
    // from a full bar none.
    co_await Tween::Value(
        fill, [&fill] { return fill.FillAmount(); },
        [&fill](float amount) { fill.SetFillAmount(amount); }, 1.0f,
        (1 - fill.FillAmount()) * kWholeFillTime);
  }
  if (!assetBundle->ScenePaths().empty()) OpenThroughBlack(assetBundle->ScenePaths().front());
}

void MenuItemController::LoadScene(std::string_view nameOfScene) {
  if (!AssetBundleManager::activeAssetBundle) return;
  const std::string part = Unicode::ToLower(nameOfScene);
  for (const std::string& scene : AssetBundleManager::activeAssetBundle->ScenePaths()) {
    // The match is on any part of the scene's path, folders included.
    if (Unicode::ToLower(scene).find(part) != std::string::npos) OpenThroughBlack(scene);
  }
}

}  // namespace Korrelo::Lumeta
