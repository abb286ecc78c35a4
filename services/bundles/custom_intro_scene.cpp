/*
 * Plays an intro animation with a sound and, once the animation completes, downloads the bundle
 * that BundlesController names. StartGame makes the bar that ShowProgress dereferences, so it has
 * to run before the first progress report. The scene in sceneToLoad opens only from the download's
 * completion callback.
 */
#include "services/bundles/custom_intro_scene.h"

#include "app/sound/audio_controller.h"
#include "app/transition/scene_transition.h"
#include "engine/skeleton/skeleton.h"
#include "platform/base/log.h"
#include "services/bundles/bundles_controller.h"

namespace Korrelo::Lumeta {

void CustomIntroScene::StartGame() {
  _progressBar = ProgressBar::AddHidden(progressBarTemplate, *canvas, /*scale=*/1);
}

Routine CustomIntroScene::SetAnimation() {
  skeleton = Scenes::Active().AddObject("Intro").Add<Skeleton>(skeletonDataAsset);
  skeleton->cued.Subscribe(*this, [this](const Cue& cue) { OnUserDefinedEvent(cue); });
  skeleton->completed.Subscribe(*this, [this](const AnimationEntry&) { DownloadProduct(); });
  // Play comes after both subscriptions, so that no cue or completion is missed.
  skeleton->Play("intro", /*loop=*/false, /*track=*/1);
  audioController->PlayAudioClip2D(PlayFromList("bg", audioFiles), 1, /*looped=*/false);
  co_await NextFrame();
}

void CustomIntroScene::DownloadProduct() {
  // One completion is enough: without this, a further one would start a second download.
  skeleton->completed.Unsubscribe(*this);
  Run(AssetBundleManager::DownloadBundle(
      BundlesController::Load().productName, [this](float progress) { ShowProgress(progress); },
      [this](const auto& bundle, bool isCached) { OnDownloadCompleted(bundle, isCached); },
      [] { Log::Info("Download failed"); }));
}

void CustomIntroScene::OnDownloadCompleted(const AssetBundleManager::Bundle&, bool) {
  Run(SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneToLoad, /*duration=*/1));
}

}  // namespace Korrelo::Lumeta
