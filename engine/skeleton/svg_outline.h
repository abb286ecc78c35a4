#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace Korrelo {

// The top-level groups of an SVG file, without their shapes.
struct SvgOutline {
  struct Group {
    std::string id;
    std::optional<Vec2> pivot;
    // Its other data-* attributes, without the prefix.
    std::map<std::string, std::string> data;
    bool empty = true;
  };

  // Throws when the file is missing, or draws something outside the named groups.
  static SvgOutline Read(std::string_view path);

  const Group* Find(std::string_view id) const;
  // The root's data-pivot, or else the centre, in pixels from the top left.
  Vec2 Origin() const { return pivot - corner; }
  // From the file's coordinates to units from the origin, y up.
  Vec2 ToRig(Vec2 point) const;

  Vec2 corner;
  Vec2 pivot;
  std::vector<Group> groups;
};

}  // namespace Korrelo
