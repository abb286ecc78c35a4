/*
 * Holds the arithmetic on samples that the other steps share, and moves waves to and from files
 * with libsndfile, throwing when a file cannot be opened.
 */
#include "tools/sound/wave.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Korrelo::SoundBuild {
namespace {

auto Open(const std::string& file, int mode, SF_INFO& info) {
  std::unique_ptr<SNDFILE, decltype(&sf_close)> handle(sf_open(file.c_str(), mode, &info),
                                                       sf_close);
  if (!handle) throw std::runtime_error("cannot open " + file);
  return handle;
}

}  // namespace

// For amplitudes: -20 dB gives 0.1, and -6 dB about 0.5.
float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

// Rounds to the nearest frame: 0.001 s is 44.1, so 44.
std::size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }

Wave Wave::Read(const std::string& file) {
  SF_INFO info{};
  const auto handle = Open(file, SFM_READ, info);
  // The file's own rate is not kept; the samples count as being at kSampleRate.
  Wave wave{info.channels, std::vector<float>(info.frames * info.channels)};
  sf_readf_float(handle.get(), wave.samples.data(), info.frames);
  return wave;
}

void Wave::Write(const std::string& file, Format format) const {
  const int encoding = format == Format::Float ? SF_FORMAT_FLOAT : SF_FORMAT_PCM_16;
  SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_WAV | encoding};
  const auto handle = Open(file, SFM_WRITE, info);
  // Counts single samples, not frames; a smaller count means that not all was written.
  if (sf_write_float(handle.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw std::runtime_error("cannot write " + file);
  }
}

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Wave::Amplify(float gain) {
  for (float& sample : samples) sample *= gain;
}

void Wave::Normalise(float peakDecibels) {
  const float peak = Peak();
  // Keeps the division below from blowing up near-silence.
  if (peak < 1e-6f) throw std::runtime_error("a layer is silent");
  Amplify(FromDecibels(peakDecibels) / peak);
}

void Wave::Add(const Wave& other, double atSeconds) {
  // Whole frames times channels, so that left stays on left. Any gap before the start is filled
  // with zeros.
  const std::size_t start = FramesIn(atSeconds) * channels;
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

}  // namespace Korrelo::SoundBuild
