#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Draws the eye now and then: a pause, a few pulses, a pause. Its object rests at a scale of 1.
class Pulse : public Component {
 public:
  void Play();
  // Leaves the scale where it is.
  void Stop();

  int _pulseCount = 2;
  // Of each half of a pulse.
  float _pulseTime = 0.5f;
  float _pulseDelay = 5;
  float _pulseScale = 1.1f;
  bool _isPlayingOnEnable = true;

 protected:
  void OnCreate() override { _counter = _pulseCount; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> Cycle(CancelToken token);

  int _counter = 0;  // Pulses since the last pause.
  bool _isPlaying = false;
  CancelSource _cancellationToken;
};

}  // namespace Korrelo::Lumeta
