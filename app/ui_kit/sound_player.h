#pragma once

#include <functional>

#include "app/ui_kit/ui_kit.h"
#include "engine/scene/component.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

// Plays the click, and does so by itself for a button on its object.
class SoundPlayer : public Component {
 public:
  UIKitSounds _uiSounds;

  // The callback runs once the click has been heard. While one is waiting, calls are ignored.
  void PlayClickSound(std::function<void()> onFinishCallback = {});
  Task<> WaitForSound(float delay);

 protected:
  void OnStart() override;

 private:
  std::function<void()> _clickCallback;
  bool _isPlaying = false;
};

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
