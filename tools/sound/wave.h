#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Korrelo::SoundBuild {

inline constexpr int kSampleRate = 44100;

float FromDecibels(float decibels);
std::size_t FramesIn(double seconds);

// Sound in memory, with the channels interleaved.
struct Wave {
  enum class Format { Float, Pcm16 };

  int channels = 1;
  std::vector<float> samples;

  // Both throw when the file cannot be read or written.
  static Wave Read(const std::string& file);
  void Write(const std::string& file, Format format) const;

  std::size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  float Peak() const;

  void Amplify(float gain);
  // Throws when there is only silence.
  void Normalise(float peakDecibels);
  // Mixes in a wave of as many channels, and grows to hold it.
  void Add(const Wave& other, double atSeconds);
};

}  // namespace Korrelo::SoundBuild
