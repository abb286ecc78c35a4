#pragma once

#include <cstdint>

// Frame time, in seconds. It stands still within a frame. Game time follows the time scale; real
// time does not.
namespace Korrelo::Time {

inline constexpr float kFixedDelta = 1.0f / 50;
// A longer frame counts as this long, so that a stall skips nothing.
inline constexpr float kMaxDelta = 0.1f;
// Sums of frame times fall this much short of round figures, at the most.
inline constexpr float kTolerance = 1e-4f;

float Delta();
float RealDelta();
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(float realDelta);

}  // namespace Korrelo::Time
