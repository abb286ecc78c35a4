#include "engine/skeleton/animation_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Korrelo {
namespace {

using Json = nlohmann::ordered_json;
using Approach = CurveKey::Approach;

// Both in the order of their enumerations.
constexpr std::array<std::string_view, kChannelCount> kChannelNames{
    "x", "y", "turn", "scale", "sx", "sy", "stretch", "alpha", "show"};
constexpr std::array<std::string_view, 6> kApproachNames{"smooth", "linear", "step",
                                                         "in",     "out",    "back"};

template <class Enum, std::size_t N>
Enum Named(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::runtime_error(fmt::format("\"{}\" is unknown", name));
  return static_cast<Enum>(found - names.begin());
}

struct Target {
  int part;
  Channel channel;
  bool mirrored;

  int Index() const { return PoseIndex(part, channel); }
};

// "head tail.turn" names two parts; "ear-*.turn" names ear-R and, mirrored, ear-L.
std::vector<Target> TargetsOf(const std::string& key, const Rig& rig) {
  const auto dot = key.rfind('.');
  if (dot == key.npos) throw std::runtime_error(fmt::format("\"{}\" names no channel", key));
  const auto channel = Named<Channel>(kChannelNames, key.substr(dot + 1));

  std::vector<Target> targets;
  std::istringstream names(key.substr(0, dot));
  for (std::string name; names >> name;) {
    if (const auto side = name.find('*'); side != name.npos) {
      name[side] = 'L';
      targets.push_back({RequirePart(rig, name), channel, true});
      name[side] = 'R';
    }
    targets.push_back({RequirePart(rig, name), channel, false});
  }
  return targets;
}

float AttachmentOf(const Json& value, int part, const Rig& rig) {
  if (value.is_null()) return kShowUnkeyed;
  // NOLINTNEXTLINE(readability-container-size-empty): an empty string, not an empty container
  if (value == false || value == "") return kShowNothing;
  const std::string& slot = rig.parts[part].name;
  const std::string name = value == true ? slot : value.get<std::string>();
  const int attachment = rig.FindAttachment(part, name);
  if (attachment == Rig::kNone) {
    throw std::runtime_error(fmt::format("\"{}\" cannot show \"{}\"", slot, name));
  }
  return static_cast<float>(attachment);
}

float ValueOf(const Json& value, Target target, const Rig& rig) {
  const float side = target.mirrored ? -1 : 1;
  switch (target.channel) {
    case Channel::Show: return AttachmentOf(value, target.part, rig);
    case Channel::X: return side * value.get<float>() / kPixelsPerUnit;
    case Channel::Y: return value.get<float>() / kPixelsPerUnit;
    case Channel::Turn: return side * value.get<float>();
    default: return value.get<float>();
  }
}

bool IsTimed(const Json& keys) { return keys.is_array() && !keys.empty() && keys[0].is_array(); }

std::vector<CurveKey> TimedKeys(const Json& list, Target target, const Rig& rig) {
  const bool shows = target.channel == Channel::Show;
  std::vector<CurveKey> keys{{0, shows ? kShowUnkeyed : rig.rest[target.Index()]}};
  for (const Json& entry : list) {
    CurveKey key{entry.at(0).get<float>(), ValueOf(entry.at(1), target, rig)};
    if (entry.size() > 2)
      key.approach = Named<Approach>(kApproachNames, entry[2].get<std::string>());
    if (shows) key.approach = Approach::Step;
    if (key.time < keys.back().time) throw std::runtime_error("its keys are out of order");
    if (key.time == 0) keys.clear();
    keys.push_back(key);
  }
  return keys;
}

// Values spread over the whole length, perhaps followed by an approach and a count such as "x3".
std::vector<CurveKey> SpreadKeys(const Json& list, Target target, const Rig& rig, float length) {
  const bool shows = target.channel == Channel::Show;
  Approach approach = shows ? Approach::Step : Approach::Smooth;
  int laps = 1;
  std::vector<float> values;
  for (const Json& entry : list) {
    if (shows || !entry.is_string()) {
      values.push_back(ValueOf(entry, target, rig));
    } else if (const std::string word = entry; word.starts_with('x')) {
      laps = std::stoi(word.substr(1));
    } else {
      approach = Named<Approach>(kApproachNames, word);
    }
  }
  if (values.empty()) throw std::runtime_error("a list of keys is empty");
  // Each picture is shown for an equal share of the time.
  if (shows) values.push_back(values.back());

  const int steps = static_cast<int>(values.size()) - 1;
  std::vector<CurveKey> keys{{0, values[0]}};
  for (int step = 0; step < steps * laps; ++step) {
    if (step % steps == 0 && keys.back().value != values[0]) {
      keys.push_back({keys.back().time, values[0], Approach::Step});
    }
    const float share = static_cast<float>(step + 1) / static_cast<float>(steps * laps);
    keys.push_back({length * share, values[step % steps + 1], approach});
  }
  return keys;
}

float LengthOf(const Json& source, const Animation* model) {
  if (source.contains("length")) return source["length"];
  if (model) return model->duration;
  float last = 0;
  for (const Json& keys : source) {
    if (IsTimed(keys)) last = std::max(last, keys.back().at(0).get<float>());
  }
  return last > 0 ? last : 1;
}

// The animation that this one is "like", fitted to its length; or else an empty one.
Animation StartingPoint(const Json& source, const Rig& rig) {
  const Animation* model = rig.FindAnimation(source.value("like", ""));
  if (source.contains("like") && !model) throw std::runtime_error("it is like no earlier one");

  Animation animation = model ? *model : Animation{};
  animation.duration = LengthOf(source, model);
  if (animation.duration <= 0) throw std::runtime_error("it has no length");
  const float factor = model ? animation.duration / model->duration : 1;
  for (Curve& curve : animation.curves) curve = curve.Slowed(factor);
  for (Cue& cue : animation.cues) cue.time *= factor;
  return animation;
}

Animation ReadAnimation(const Json& source, const Rig& rig) {
  Animation animation = StartingPoint(source, rig);
  const float length = animation.duration;
  for (const auto& member : source.items()) {
    const Json& value = member.value();
    if (member.key() == "fade") {
      animation.fade = value;
    } else if (member.key() == "events") {
      for (const Json& cue : value) {
        animation.cues.push_back({cue.at(0), cue.at(1), cue.size() > 2 ? cue[2] : Json("")});
      }
    } else if (member.key() != "length" && member.key() != "like") {
      const Json list = value.is_array() ? value : Json::array({value});
      for (const Target& target : TargetsOf(member.key(), rig)) {
        std::erase_if(animation.curves,
                      [&](const Curve& curve) { return curve.Target() == target.Index(); });
        animation.curves.emplace_back(
            target.Index(),
            IsTimed(list) ? TimedKeys(list, target, rig) : SpreadKeys(list, target, rig, length),
            length);
      }
    }
  }
  return animation;
}

}  // namespace

int RequirePart(const Rig& rig, std::string_view name) {
  const int part = rig.FindPart(name);
  if (part == Rig::kNone) throw std::runtime_error(fmt::format("there is no part \"{}\"", name));
  return part;
}

void ReadRestPose(const Json& section, Rig& rig) {
  for (const auto& member : section.items()) {
    for (const Target& target : TargetsOf(member.key(), rig)) {
      rig.rest[target.Index()] = ValueOf(member.value(), target, rig);
    }
  }
}

void ReadAnimations(const Json& section, Rig& rig) {
  for (const auto& member : section.items()) {
    try {
      Animation animation = ReadAnimation(member.value(), rig);
      animation.name = member.key();
      std::erase_if(rig.animations, [&](const Animation& old) { return old.name == member.key(); });
      rig.animations.push_back(std::move(animation));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("in \"{}\", {}", member.key(), error.what()));
    }
  }
}

}  // namespace Korrelo
