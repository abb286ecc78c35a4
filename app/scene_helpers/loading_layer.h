#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// An overlay whose first child is a spinner that blocks input. The first one to start is kept
// across scenes; any later one removes itself.
class LoadingLayer : public Component {
 public:
  static bool IsActive();
  // Without an overlay these log an error.
  static void ShowLoadingLayer() { SetShown(true); }
  static void HideLoadingLayer() { SetShown(false); }

  bool _clockwiseRotation = true;

 protected:
  void OnStart() override;

 private:
  static void SetShown(bool shown);

  static Ref<LoadingLayer> _instance;
  static Ref<SceneObject> _loaderGo;
};

}  // namespace Korrelo::Lumeta
