#include "tools/sound/master.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Korrelo::SoundBuild {
namespace {

// All in decibels. The thresholds are counted from the wave's own peak.
constexpr float kEffectPeak = -6;
constexpr float kMusicPeak = -15;
constexpr float kStartThreshold = -36;
constexpr float kEndThreshold = -48;
// A held tone is far louder to the ear than a tap of the same peak, so it is eased a little.
constexpr float kLoudestEffect = -14;
constexpr float kMostEasing = -2.5f;

constexpr double kCrossFadeSeconds = 0.2;

void FadeEnds(Wave& wave, double inSeconds, double outSeconds) {
  const std::size_t size = wave.samples.size();
  const std::size_t in = std::min(FramesIn(inSeconds) * wave.channels, size / 4);
  const std::size_t out = std::min(FramesIn(outSeconds) * wave.channels, size / 4);
  for (std::size_t i = 0; i < in; ++i) wave.samples[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) wave.samples[size - 1 - i] *= static_cast<float>(i) / out;
}

// What rings on past the end of the loop is heard over its beginning.
void FoldLoop(Wave& wave, double seconds) {
  const std::size_t size = FramesIn(seconds) * wave.channels;
  for (std::size_t i = size; i < wave.samples.size(); ++i)
    wave.samples[i % size] += wave.samples[i];
  wave.samples.resize(size);
}

// For a steady sound without a beat: its end melts into its beginning.
void CrossFadeLoop(Wave& wave) {
  const std::size_t overlap =
      std::min(FramesIn(kCrossFadeSeconds), wave.Frames() / 3) * wave.channels;
  const std::size_t size = wave.samples.size() - overlap;
  for (std::size_t i = 0; i < overlap; ++i) {
    const float angle = std::numbers::pi_v<float> / 2 * i / overlap;
    wave.samples[i] = wave.samples[i] * std::sin(angle) + wave.samples[size + i] * std::cos(angle);
  }
  wave.samples.resize(size);
}

// The root mean square of the loudest tenth of a second.
float Loudness(const Wave& wave) {
  const std::size_t window = FramesIn(0.1) * wave.channels;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    energy += wave.samples[i] * wave.samples[i];
    if (i >= window) energy -= wave.samples[i - window] * wave.samples[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / window));
}

}  // namespace

void Trim(Wave& wave) {
  const float peak = wave.Peak();
  const auto above = [peak](float decibels) {
    return [least = peak * FromDecibels(decibels)](float s) { return std::abs(s) >= least; };
  };
  auto& samples = wave.samples;
  const auto last = std::find_if(samples.rbegin(), samples.rend(), above(kEndThreshold));
  samples.resize((samples.rend() - last) / wave.channels * wave.channels);
  const std::size_t first =
      (std::ranges::find_if(samples, above(kStartThreshold)) - samples.begin()) / wave.channels;
  const std::size_t cut = first - std::min(first, FramesIn(0.001));
  samples.erase(samples.begin(), samples.begin() + cut * wave.channels);
  FadeEnds(wave, 0.001, 0.02);
}

void Master(Wave& wave, const Recipe& recipe) {
  if (!recipe.loop) {
    Trim(wave);
  } else if (FramesIn(*recipe.loop) > 0) {
    FoldLoop(wave, *recipe.loop);
  } else {
    CrossFadeLoop(wave);
  }

  wave.Normalise(recipe.isMusic ? kMusicPeak : kEffectPeak);
  const float easing = FromDecibels(kLoudestEffect) / Loudness(wave);
  wave.Amplify(std::clamp(easing, FromDecibels(kMostEasing), 1.0f) * FromDecibels(-recipe.softer));
}

}  // namespace Korrelo::SoundBuild
