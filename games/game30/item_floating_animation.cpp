#include "games/game30/item_floating_animation.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void Game30ItemFloatingAnimation::StartAnimating() {
  constexpr float kRiseDuration = 1;
  Log::Info("WORKING");
  StopFloating();
  _bobbing =
      Run(Tween::MoveLocalY(Object(), initYPos * 1.1f, kRiseDuration).Looped(kForever, Loop::Yoyo));
  _shadowPulse = Run(Tween::Scale(*shadow, 0.8f, kRiseDuration).Looped(kForever, Loop::Yoyo));
}

void Game30ItemFloatingAnimation::StopFloating() {
  // An item that is caught on its way home must not jump from under the finger.
  if (!_bobbing.IsPlaying()) return;
  _bobbing.Kill();
  _shadowPulse.Kill();
  Object().SetLocalPosition({Object().LocalPosition().x, initYPos});
  shadow->SetScale(1);
}

}  // namespace Korrelo::Lumeta
