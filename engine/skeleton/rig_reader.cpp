/*
 * Builds a Rig from a JSON file, the SVG picture that goes with it and the line of bases that it
 * extends. ReadFile fills the one `_rig` in a fixed order: the base, the picture's groups, the
 * JSON's own parts, the links between parts, then skins, rest pose and animations. A later step
 * can therefore name or override what an earlier one made. SVG groups and JSON entries both go
 * through ReadPart, so they follow the same rules. The first exception ends the reading, and the
 * half-made rig goes with the reader.
 */
#include "engine/skeleton/rig_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/skeleton/animation_reader.h"
#include "engine/skeleton/svg_outline.h"
#include "platform/base/assets.h"

namespace Korrelo {
namespace {

using Json = nlohmann::ordered_json;

// Depth counts from 0, so eight bases in a line still load and a ninth throws. Without the limit,
// a file that extends itself would recurse until the stack ran out.
constexpr int kLongestLineOfBases = 8;

// Keeps the tables in step: the part's index in `parts` also finds its block of kChannelCount
// values in `rest`. The resize fills only the new block with 1, so earlier parts keep their
// values, and then the position and the turn go to 0. A new part starts in front of all others.
int AddPart(Rig& rig, const std::string& name) {
  const int index = static_cast<int>(rig.parts.size());
  rig.parts.emplace_back().name = name;
  rig.backToFront.push_back(index);
  rig.rest.resize(rig.parts.size() * kChannelCount, 1);
  for (Channel channel : {Channel::X, Channel::Y, Channel::Turn}) {
    rig.rest[PoseIndex(index, channel)] = 0;
  }
  rig.rest[PoseIndex(index, Channel::Show)] = kShowNothing;
  return index;
}

// A misspelt name would otherwise do nothing, silently.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> names) {
  for (const auto& member : object.items()) {
    if (std::ranges::find(names, member.key()) == names.end()) {
      throw std::runtime_error(fmt::format("\"{}\" means nothing here", member.key()));
    }
  }
}

Vec2 PointOf(const Json& pair) { return {pair.at(0).get<float>(), pair.at(1).get<float>()}; }

class RigReader {
 public:
  Rig Read(const std::string& path) {
    ReadFile(path, 0);
    return std::move(_rig);
  }

 private:
  void ReadFile(const std::string& path, int depth) {
    if (depth > kLongestLineOfBases) throw std::runtime_error("it extends itself");
    const auto text = Assets::Read(path + ".json");
    if (!text) throw std::runtime_error(path + ".json is missing");
    const Json file = Json::parse(*text);
    AllowOnly(file, {"extends", "picture", "parts", "skins", "skin", "rest", "animations"});
    const auto section = [&](const char* name) { return file.value(name, Json::object()); };

    // The base comes first and into the same `_rig`. A file without a picture keeps the base's
    // `_picture`, so its points are in that picture's coordinates.
    if (file.contains("extends")) ReadFile(file["extends"], depth + 1);
    if (file.contains("picture") || Assets::Exists(path + ".svg")) {
      ReadPicture(file.value("picture", path));
    }
    // Kept in a local, because items() only refers to the object and a temporary would be gone
    // before the loop ran. The ordered JSON type makes new parts stack in the order of the file.
    const Json parts = section("parts");
    for (const auto& part : parts.items()) ReadPart(part.key(), part.value());
    LinkParts();

    const Json skins = section("skins");
    for (const auto& skin : skins.items()) _rig.skinFiles[skin.key()] = skin.value();
    _rig.defaultSkin = file.value("skin", _rig.defaultSkin);
    // Checked against the merged list, so a file can choose a skin that only its base lists.
    if (!_rig.defaultSkin.empty() && !_rig.skinFiles.contains(_rig.defaultSkin)) {
      throw std::runtime_error(fmt::format("there is no skin \"{}\"", _rig.defaultSkin));
    }

    ReadRestPose(section("rest"), _rig);
    ReadAnimations(section("animations"), _rig);
  }

  void ReadPicture(const std::string& path) {
    _picture = SvgOutline::Read(path);
    for (const SvgOutline::Group& group : _picture.groups) {
      Json settings(group.data);
      if (group.pivot) settings["pivot"] = {group.pivot->x, group.pivot->y};
      // Attributes arrive as text, and ReadPart wants a bool: any value other than "false" hides
      // the part.
      if (settings.contains("hidden")) settings["hidden"] = settings["hidden"] != "false";

      Rig::Attachment drawn;
      drawn.file = path;
      drawn.originInFile = _picture.Origin();
      ReadPart(group.id, settings, group.empty ? std::nullopt : std::optional(drawn));
    }
  }

  // Several names can share one part through "slot". With "eye" and "shut", where "shut" has the
  // slot "eye", there is one part with two attachments, and only the one named like the slot is
  // shown at rest.
  void ReadPart(const std::string& name, const Json& settings,
                std::optional<Rig::Attachment> picture = std::nullopt) {
    AllowOnly(settings, {"parent", "pivot", "slot", "hidden", "behind", "above", "sprite", "at",
                         "scale", "turn"});
    const std::string slot = settings.value("slot", name);
    int part = _rig.FindPart(slot);
    if (part == Rig::kNone) part = AddPart(_rig, slot);

    if (settings.contains("sprite")) picture = WholeFile(settings);
    if (picture) Attach(part, name, *picture);
    // The entry named like the part always sets the pivot; another picture of the slot only fills
    // it in while there is none.
    if (settings.contains("pivot") && (slot == name || !_rig.parts[part].pivot)) {
      _rig.parts[part].pivot = _picture.ToRig(PointOf(settings["pivot"]));
    }
    // Runs after Attach, since the rest pose holds the attachment's index. An entry with neither a
    // picture nor "hidden" leaves an inherited choice alone.
    if (slot == name && (picture || settings.contains("hidden"))) {
      _rig.rest[PoseIndex(part, Channel::Show)] =
          settings.value("hidden", false) ? kShowNothing
                                          : static_cast<float>(_rig.FindAttachment(part, name));
    }
    _links.emplace_back(part, settings);
  }

  Rig::Attachment WholeFile(const Json& settings) const {
    const Json scale = settings.value("scale", Json(1));
    Rig::Attachment attachment;
    attachment.file = settings["sprite"];
    attachment.place = Affine::From(
        settings.contains("at") ? _picture.ToRig(PointOf(settings["at"])) : Vec2{},
        settings.value("turn", 0.0f), scale.is_array() ? PointOf(scale) : Vec2(scale.get<float>()));
    return attachment;
  }

  void Attach(int part, const std::string& name, Rig::Attachment attachment) {
    attachment.name = name;
    attachment.part = part;
    // A picture drawn anew takes the place of the earlier one, so indices already stored in the
    // pose stay right.
    if (const int earlier = _rig.FindAttachment(part, name); earlier != Rig::kNone) {
      attachment.followsSkin = false;
      _rig.attachments[earlier] = std::move(attachment);
    } else {
      _rig.attachments.push_back(std::move(attachment));
    }
  }

  // Once all of a file's parts are known, since one may name a later one.
  void LinkParts() {
    // Taken out of the member, so that an extending file links its own entries and does not repeat
    // its base's.
    for (const auto& [part, settings] : std::exchange(_links, {})) {
      if (settings.contains("parent")) {
        _rig.parts[part].parent = RequirePart(_rig, settings["parent"].get<std::string>());
      }
      const bool above = settings.contains("above");
      if (above || settings.contains("behind")) {
        const int other =
            RequirePart(_rig, settings[above ? "above" : "behind"].get<std::string>());
        // Once `part` is erased from the order it could not be found there, and end() + 1 is no
        // valid place.
        if (other == part) continue;
        auto& order = _rig.backToFront;
        std::erase(order, part);
        // With the order 0 1 2 3, part 1 "above" 3 gives 0 2 3 1, and "behind" 3 gives 0 2 1 3.
        order.insert(std::ranges::find(order, other) + (above ? 1 : 0), part);
      }
    }

    auto& sorted = _rig.parentsFirst;
    sorted = {0};
    for (std::size_t done = 0; done < sorted.size(); ++done) {
      // Starts at 1 because the root is its own parent by default and would be added without end.
      // Each round appends the children of one sorted part, so parents come before their children.
      for (int part = 1; part < std::ssize(_rig.parts); ++part) {
        if (_rig.parts[part].parent == sorted[done]) sorted.push_back(part);
      }
    }
    // Parts in a circle are never reached from the root: if 1 and 2 name each other, `sorted`
    // stays at one entry against three parts.
    if (sorted.size() != _rig.parts.size()) throw std::runtime_error("its parents form a circle");
  }

  Rig _rig = BareRig();
  // The picture read last: points in the JSON are in its coordinates.
  SvgOutline _picture;
  std::vector<std::pair<int, Json>> _links;
};

}  // namespace

Rig BareRig() {
  Rig rig;
  // LinkParts does not run for a bare rig, so the order is set here. The root gets index 0, the
  // default `parent` of every part.
  rig.parentsFirst = {AddPart(rig, "root")};
  return rig;
}

Rig ReadRig(std::string_view path) { return RigReader().Read(std::string(path)); }

}  // namespace Korrelo
