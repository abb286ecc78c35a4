#include "tools/sound/glide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Korrelo::SoundBuild {
namespace {

constexpr double kHighestPartial = 6000;  // Hz.
constexpr std::size_t kBlock = 32;        // Frames between two looks at the timbre.

// The two resonances of a child's mouth, in Hz.
std::array<double, 2> Formants(char vowel) {
  switch (vowel) {
    case 'a': return {1030, 1450};
    case 'e': return {650, 2400};
    case 'i': return {380, 3000};
    case 'o': return {620, 1050};
    case 'u': return {420, 900};
    case 'm': return {280, 400};
    default:
      throw std::runtime_error("a glide is sine, soft, reed, or made of a, e, i, o, u and m");
  }
}

// The value at `progress` (0 to 1) of a curve through evenly spaced points.
double Along(const std::vector<double>& points, double progress) {
  const double place = progress * static_cast<double>(points.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  const std::size_t after = std::min(before + 1, points.size() - 1);
  return points[before] * std::pow(points[after] / points[before], place - std::floor(place));
}

class Timbre {
 public:
  explicit Timbre(const std::string& name) : _name(name) {
    if (name == "sine" || name == "soft" || name == "reed") return;
    for (const char vowel : name) {
      _first.push_back(Formants(vowel)[0]);
      _second.push_back(Formants(vowel)[1]);
    }
  }

  // How strong each partial is, from the fundamental up.
  std::vector<double> Partials(double pitch, double progress) const {
    std::vector<double> strengths{Strength(1, pitch, progress)};
    for (int n = 2; _name != "sine" && n * pitch < kHighestPartial; ++n) {
      const double rollOff = 1 - n * pitch / kHighestPartial;
      strengths.push_back(Strength(n, n * pitch, progress) * rollOff);
    }
    return strengths;
  }

 private:
  double Strength(int n, double hertz, double progress) const {
    if (_name == "reed") return 1.0 / n;
    if (_first.empty()) return 1.0 / (n * n * n);
    const auto resonance = [&](const std::vector<double>& formant, double width) {
      return 1 / (1 + std::pow((hertz - Along(formant, progress)) / width, 2));
    };
    return 0.3 / (n * n) + (resonance(_first, 200) + 0.7 * resonance(_second, 260)) / std::sqrt(n);
  }

  std::string _name;
  std::vector<double> _first;
  std::vector<double> _second;
};

// Rises in a few milliseconds and dies away over the last third, so that neither end clicks.
double Envelope(double time, double seconds) {
  const auto ease = [](double t) {
    return std::pow(std::sin(std::min(t, 1.0) * std::numbers::pi / 2), 2);
  };
  return ease(time / std::min(0.008, seconds / 8)) * ease((seconds - time) / (seconds / 3));
}

}  // namespace

Wave Glide(const std::string& timbre, double seconds, const std::vector<double>& pitches) {
  if (seconds <= 0 || pitches.empty() || std::ranges::min(pitches) < 20) {
    throw std::runtime_error("a glide needs a length and pitches of 20 Hz or more");
  }
  const Timbre voice(timbre);
  Wave wave{1, std::vector<float>(FramesIn(seconds))};
  std::vector<double> partials;
  double phase = 0;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double pitch = Along(pitches, time / seconds);
    if (i % kBlock == 0) partials = voice.Partials(pitch, time / seconds);
    phase += 2 * std::numbers::pi * pitch / kSampleRate;
    double sample = 0;
    for (int n = 1; const double strength : partials) sample += strength * std::sin(phase * n++);
    wave.samples[i] = static_cast<float>(sample * Envelope(time, seconds));
  }
  return wave;
}

}  // namespace Korrelo::SoundBuild
