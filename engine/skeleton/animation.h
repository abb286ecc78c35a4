#pragma once

#include <string>
#include <vector>

namespace Korrelo {

// What an animation can change of a part.
enum class Channel { X, Y, Turn, Scale, ScaleX, ScaleY, Stretch, Alpha, Show };
inline constexpr int kChannelCount = 9;

// The Show channel holds the index of an attachment, or one of these.
inline constexpr float kShowNothing = -1;
inline constexpr float kShowUnkeyed = -2;

// Every channel of every part of a rig, part after part.
using Pose = std::vector<float>;

constexpr int PoseIndex(int part, Channel channel) {
  return part * kChannelCount + static_cast<int>(channel);
}
constexpr Channel ChannelAt(int poseIndex) {
  return static_cast<Channel>(poseIndex % kChannelCount);
}

struct CurveKey {
  enum class Approach { Smooth, Linear, Step, In, Out, Back };

  float time = 0;
  float value = 0;
  // How the value gets here from the key before.
  Approach approach = Approach::Smooth;
  float slope = 0;
};

// One channel of one part over time.
class Curve {
 public:
  // At least one key, in order of time. A smooth curve runs through a key on its way without
  // stopping, rests at one where it turns back, and never overshoots. If it ends at `length` with
  // the value it began with, it also runs through that seam.
  Curve(int poseIndex, std::vector<CurveKey> keys, float length);

  int Target() const { return _poseIndex; }
  float ValueAt(float time) const;
  Curve Slowed(float factor) const;

 private:
  int _poseIndex;
  std::vector<CurveKey> _keys;
};

// A named moment of an animation, such as {"sound", "hop.wav"}.
struct Cue {
  float time = 0;
  std::string name;
  std::string text;
};

struct Animation {
  static constexpr float kDefaultFade = 0.15f;

  std::string name;
  float duration = 0;
  // Seconds that it takes to replace what its track showed before.
  float fade = kDefaultFade;
  std::vector<Curve> curves;
  std::vector<Cue> cues;

  // Overwrites the channels that it keys.
  void Apply(float time, Pose& pose) const;
};

}  // namespace Korrelo
