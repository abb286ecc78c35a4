/*
 * Plays a click sound, waits 0.4 s and then runs the callback, if one was given.
 */
#include "app/ui_kit/sound_player.h"

#include "engine/audio/sound_manager.h"
#include "engine/ui/button.h"
#include "platform/base/faults.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

void SoundPlayer::OnStart() {
  if (auto* button = Object().Get<Button>()) {
    button->onClick.Subscribe(*this, [this] { PlayClickSound(); });
  }
}

void SoundPlayer::PlayClickSound(std::function<void()> onFinishCallback) {
  constexpr float kClickSeconds = 0.4f;
  if (_clickCallback) return;
  _clickCallback = std::move(onFinishCallback);
  // A call during the wait of one without a callback may still leave its own, but starts no second
  // sound.
  if (!std::exchange(_isPlaying, true)) SoundManager::PlayInterfaceSound(_uiSounds.SoundClick);
  Run(WaitForSound(kClickSeconds));
}

Task<> SoundPlayer::WaitForSound(float delay) {
  co_await Seconds(delay);
  _isPlaying = false;
  if (_clickCallback) Guarded("The callback of a click", _clickCallback);
  // Cleared after the call, so a PlayClickSound from inside the callback is ignored.
  _clickCallback = nullptr;
}

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
