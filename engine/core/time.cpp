/*
 * BeginFrame sets the frame's times, and the getters hand them out unchanged until it runs again.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Korrelo::Time {
namespace {

float timeScale = 1;
float gameDelta = 0;
float unscaledDelta = 0;
double gameTime = 0;
double unscaledTime = 0;
std::int64_t frame = 0;

}  // namespace

float Delta() { return gameDelta; }
float RealDelta() { return unscaledDelta; }
double Now() { return gameTime; }
double RealNow() { return unscaledTime; }
std::int64_t Frame() { return frame; }
float Scale() { return timeScale; }
void SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void BeginFrame(float realDelta) {
  ++frame;
  unscaledDelta = std::clamp(realDelta, 0.0f, kMaxDelta);
  // Scaled after the limit: a frame of 0.5 seconds at scale 2 gives 0.2 of game time, not 1.
  gameDelta = unscaledDelta * timeScale;
  unscaledTime += unscaledDelta;
  gameTime += gameDelta;
}

}  // namespace Korrelo::Time
