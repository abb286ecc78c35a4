#include "engine/skeleton/animation.h"

#include <algorithm>
#include <utility>

#include "platform/base/geometry.h"

namespace Korrelo {
namespace {

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// The harmonic mean stays near enough to the gentler side that neither segment overshoots.
float SlopeThrough(float before, float after) {
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Between(const CurveKey& from, const CurveKey& to, float time) {
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float left = 1 - t;
  switch (to.approach) {
    case CurveKey::Approach::Smooth:
      return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
             span * t * left * (from.slope * left - to.slope * t);
    case CurveKey::Approach::Linear: return Lerp(from.value, to.value, t);
    case CurveKey::Approach::In: return Lerp(from.value, to.value, t * t);
    case CurveKey::Approach::Out: return Lerp(from.value, to.value, 1 - left * left);
    case CurveKey::Approach::Back:
      return Lerp(from.value, to.value, 1 + left * left * (2.2f - 3.2f * left));
    case CurveKey::Approach::Step: break;
  }
  return from.value;
}

}  // namespace

Curve::Curve(int poseIndex, std::vector<CurveKey> keys, float length)
    : _poseIndex(poseIndex), _keys(std::move(keys)) {
  const std::size_t last = _keys.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    _keys[i].slope =
        SlopeThrough(SlopeBetween(_keys[i - 1], _keys[i]), SlopeBetween(_keys[i], _keys[i + 1]));
  }
  if (last > 1 && _keys[0].value == _keys[last].value && Approximately(_keys[last].time, length)) {
    _keys[0].slope = _keys[last].slope =
        SlopeThrough(SlopeBetween(_keys[last - 1], _keys[last]), SlopeBetween(_keys[0], _keys[1]));
  }
}

float Curve::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
  if (next == _keys.begin()) return next->value;
  if (next == _keys.end()) return _keys.back().value;
  return Between(*(next - 1), *next, time);
}

Curve Curve::Slowed(float factor) const {
  Curve slowed = *this;
  for (CurveKey& key : slowed._keys) {
    key.time *= factor;
    key.slope /= factor;
  }
  return slowed;
}

void Animation::Apply(float time, Pose& pose) const {
  for (const Curve& curve : curves) {
    const float value = curve.ValueAt(time);
    if (value == kShowUnkeyed && ChannelAt(curve.Target()) == Channel::Show) continue;
    pose[curve.Target()] = value;
  }
}

}  // namespace Korrelo
