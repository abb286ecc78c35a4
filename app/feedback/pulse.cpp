/*
 * Repeats scale tweens in a coroutine until its token is cancelled. The counter starts full, so
 * the first thing Play brings is the pause.
 */
#include "app/feedback/pulse.h"

#include "app/back_key/utilities.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void Pulse::OnEnable() {
  if (_isPlayingOnEnable) Play();
}

void Pulse::OnDisable() {
  KillTweens(Object());
  Stop();
}

void Pulse::Play() {
  // A second call changes nothing, so a single cycle drives the scale.
  if (std::exchange(_isPlaying, true)) return;
  // The source that Stop cancelled cannot serve a new cycle.
  _cancellationToken = {};
  Run(Cycle(_cancellationToken.Token()));
}

void Pulse::Stop() {
  _cancellationToken.Cancel();
  _isPlaying = false;
}

Task<> Pulse::Cycle(CancelToken token) {
  for (;;) {
    if (_counter == _pulseCount) {
      _counter = 0;
      co_await Seconds(Utilities::FloatSecToIntMs(_pulseDelay) / 1000.0f, token);
    }
    ++_counter;
    co_await Tween::Scale(Object(), _pulseScale, _pulseTime).Eased(Ease::InOutSine).Play(token);
    co_await Tween::Scale(Object(), 1, _pulseTime).Eased(Ease::InOutSine).Play(token);
  }
}

}  // namespace Korrelo::Lumeta
