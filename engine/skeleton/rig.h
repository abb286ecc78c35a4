#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/animation.h"

namespace Korrelo {

// What a rig file says (docs/rigs.md), shared by every skeleton that plays it. Points are in units
// from the rig's origin, y up, as the pictures are drawn.
struct Rig {
  static constexpr int kNone = -1;

  // A bone, and the slot that it carries under the same name. The first part is "root".
  struct Part {
    std::string name;
    int parent = 0;
    // Without one, the part turns on its own picture's.
    std::optional<Vec2> pivot;
  };

  // A picture that a slot can show: a group of an SVG file, or a whole file.
  struct Attachment {
    std::string name;
    int part = 0;
    std::string file;
    // For a group: where the rig's origin lies in its file, in pixels from the top left.
    std::optional<Vec2> originInFile;
    Affine place;
    // False once an extending rig has drawn it anew.
    bool followsSkin = true;
  };

  // The pictures of one skin by attachment, and its joints by part.
  struct Skin {
    std::vector<Sprite> sprites;
    std::vector<Vec2> pivots;
  };

  // "cast/friends" for cast/friends.json. A missing or broken rig is one fault, and gives one that
  // is not `loaded`: it has a root and nothing else. It is kept as long as someone holds it.
  static std::shared_ptr<const Rig> Load(std::string_view path);

  // Loads it, and has a worker measure the pictures of this skin, so that a skeleton of it can be
  // made without parsing them. Hold it until then.
  static std::shared_ptr<const Rig> MeasureAhead(std::string_view path, std::string_view skin);

  int FindPart(std::string_view name) const;
  int FindAttachment(int part, std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // An empty name is the default skin; so is an unknown one, which is a fault.
  const Skin& GetSkin(std::string_view name) const;
  // Reports, once, that this rig has no such "animation", "slot" and so on.
  void ReportMissing(std::string_view kind, std::string_view name) const;

  std::string path;
  bool loaded = false;
  std::vector<Part> parts;
  std::vector<Attachment> attachments;
  std::vector<int> parentsFirst;
  std::vector<int> backToFront;
  Pose rest;
  std::vector<Animation> animations;
  std::map<std::string, std::string, std::less<>> skinFiles;
  std::string defaultSkin;

 private:
  std::string SkinFile(std::string_view name) const;
  Skin MakeSkin(const std::string& file) const;

  // By file, each made when it is first worn.
  mutable std::map<std::string, Skin> _skins;
};

// Names one animation of a rig, for a component that needs its name or its length.
class AnimationRef {
 public:
  AnimationRef() = default;
  AnimationRef(std::string_view rig, std::string_view name);

  explicit operator bool() const { return !_name.empty(); }
  const std::string& Name() const { return _name; }
  float Duration() const { return _duration; }

 private:
  std::string _name;
  float _duration = 0;
};

}  // namespace Korrelo
