#include "analytics/game_events/playtime.h"

#include "engine/core/time.h"

namespace Korrelo::Lumeta {

std::optional<int> Playtime::EndLatest() {
  return _instance ? std::optional(_instance->End()) : std::nullopt;
}

void Playtime::OnCreate() {
  _instance = _span;
  // A game that ends before its first frame has lasted no time.
  _span->_startTime = Time::Now();
}

void Playtime::OnStart() { _span->_startTime = Time::Now(); }

int Playtime::Span::End() {
  _endTime = Time::Now();
  _sceneEnded = true;
  return static_cast<int>(_endTime - _startTime + Time::kTolerance);
}

}  // namespace Korrelo::Lumeta
