#pragma once

#include "engine/scene/component.h"

namespace Korrelo {
class Text;
}

namespace Korrelo::Lumeta {

// Has the text on its object show the app's version and build number.
class AppBuild : public Component {
 protected:
  void OnStart() override;
};

// Has the text on its object show the frame rate.
class FPSMeter : public Component {
 public:
  // For a button: called twice in quick succession, it loads the scene again.
  void Restart();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<Text> _fps;
  float _deltaTime = 0;  // Smoothed.
  double _lastTapTime = 0;
};

// Marks an object that is only for debugging: it starts switched off.
class DebugBehavior : public Component {
 protected:
  void OnCreate() override { Object().SetActive(false); }
};

}  // namespace Korrelo::Lumeta
