/*
 * Keeps one loading spinner across scenes and switches it on and off through static calls.
 */
#include "app/scene_helpers/loading_layer.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

Ref<LoadingLayer> LoadingLayer::_instance;
Ref<SceneObject> LoadingLayer::_loaderGo;

bool LoadingLayer::IsActive() { return _instance && _loaderGo && _loaderGo->IsActive(); }

void LoadingLayer::OnStart() {
  // A later overlay leaves here before it touches _loaderGo, which must go on naming the first
  // one's spinner.
  if (_instance) {
    Object().Destroy();
    return;
  }
  _instance = this;
  _loaderGo = Object().Child(0);
  _loaderGo->SetActive(false);
  // Mirrored, its animation turns the other way.
  if (_clockwiseRotation) _loaderGo->SetScale({-1, 1});
  Object().KeepAcrossScenes();
}

void LoadingLayer::SetShown(bool shown) {
  if (_loaderGo) {
    _loaderGo->SetActive(shown);
  } else {
    Log::Error("Not found loader in scene");
  }
}

}  // namespace Korrelo::Lumeta
