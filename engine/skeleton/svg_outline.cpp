/*
 * Skims an SVG file for its top-level groups without building a tree of it. NextTag cuts the text
 * into tags, Read counts the depth from them, and AttributesOf and GroupWith turn the tags just
 * under the root into groups. Anything deeper only shows that its group is not empty.
 */
#include "engine/skeleton/svg_outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "engine/render/sprite.h"
#include "platform/base/assets.h"

namespace Korrelo {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kDataPrefix = "data-";
constexpr std::array<std::string_view, 9> kUndrawn{"defs",     "style",          "title",
                                                   "clipPath", "mask",           "pattern",
                                                   "desc",     "linearGradient", "radialGradient"};

using Attributes = std::map<std::string, std::string>;

// Takes the next tag off the text and returns what stands between its brackets.
std::optional<std::string_view> NextTag(std::string_view& text) {
  while (true) {
    const auto open = text.find('<');
    if (open == text.npos) return std::nullopt;
    text.remove_prefix(open + 1);
    // A comment may hold ">" or whole tags, so only "-->" ends it. The returned views point into
    // the caller's text, which must outlive them.
    const auto close = text.find(text.starts_with("!--") ? "-->" : ">");
    if (close == text.npos) return std::nullopt;
    const auto tag = text.substr(0, close);
    text.remove_prefix(close);
    if (!tag.starts_with('!') && !tag.starts_with('?')) return tag;
  }
}

Attributes AttributesOf(std::string_view tag) {
  Attributes attributes;
  // Goes from quote to quote. In `g id="arm"` the text before the quote is trimmed to `g id`,
  // whose last word is the name; the value runs to the next quote of the same kind. Of two equal
  // names the first is kept.
  for (auto open = tag.find_first_of("\"'"); open != tag.npos; open = tag.find_first_of("\"'")) {
    const auto close = tag.find(tag[open], open + 1);
    if (close == tag.npos) break;
    auto name = tag.substr(0, tag.find_last_not_of("= ", open - 1) + 1);
    name.remove_prefix(name.find_last_of(kSpace) + 1);
    attributes.emplace(name, tag.substr(open + 1, close - open - 1));
    tag.remove_prefix(close + 1);
  }
  return attributes;
}

// Reads the first two numbers, parted by commas or blanks: "10,20 300 400" gives {10, 20}. With
// fewer than two there is no point.
std::optional<Vec2> PointIn(std::string text) {
  std::ranges::replace(text, ',', ' ');
  Vec2 point;
  if (std::istringstream(text) >> point.x >> point.y) return point;
  return std::nullopt;
}

SvgOutline::Group GroupWith(Attributes attributes) {
  SvgOutline::Group group;
  // A missing id becomes an empty one here, which Read then refuses.
  group.id = attributes["id"];
  for (const auto& [name, value] : attributes) {
    if (name == "data-pivot") {
      group.pivot = PointIn(value);
    } else if (name.starts_with(kDataPrefix)) {
      group.data[name.substr(kDataPrefix.size())] = value;
    }
  }
  return group;
}

}  // namespace

SvgOutline SvgOutline::Read(std::string_view path) {
  const auto file = Assets::Read(fmt::format("{}.svg", path));
  if (!file) throw std::runtime_error(fmt::format("{}.svg is missing", path));

  SvgOutline outline;
  std::string_view text = *file;
  int depth = 0;
  bool inGroup = false;
  while (const auto tag = NextTag(text)) {
    if (tag->starts_with('/')) {
      --depth;
      continue;
    }
    // The root sets the coordinates. With the viewBox "10 20 300 400", width 300 and height 400,
    // the corner is {10, 20} and the default pivot {160, 220}.
    if (depth == 0) {
      Attributes root = AttributesOf(*tag);
      const Vec2 size = PointIn(root["width"] + " " + root["height"]).value_or(Vec2{});
      outline.corner = PointIn(root["viewBox"]).value_or(Vec2{});
      outline.pivot = PointIn(root["data-pivot"]).value_or(outline.corner + size / 2.0f);
    } else if (depth == 1) {
      const auto element = tag->substr(0, tag->find_first_of(" \t\r\n/"));
      inGroup = std::ranges::find(kUndrawn, element) == kUndrawn.end();
      if (inGroup) {
        Group& group = outline.groups.emplace_back(GroupWith(AttributesOf(*tag)));
        // Only a <g> can be empty; a shape that stands at the top by itself already draws
        // something.
        group.empty = element == "g";
        if (group.id.empty()) {
          throw std::runtime_error(fmt::format("{}.svg has a top <{}> with no id", path, element));
        }
      }
    } else if (inGroup) {
      outline.groups.back().empty = false;
    }
    // A tag that closes itself has no closing tag to bring the depth down again.
    if (!tag->ends_with('/')) ++depth;
  }
  return outline;
}

// The pointer leads into `groups` and is good only as long as that vector stays unchanged.
const SvgOutline::Group* SvgOutline::Find(std::string_view id) const {
  const auto found = std::ranges::find(groups, id, &Group::id);
  return found == groups.end() ? nullptr : &*found;
}

// SVG's y grows downwards, so y is subtracted the other way round: with the pivot {160, 220}, the
// point {160, 120} lies 100 pixels above the origin.
Vec2 SvgOutline::ToRig(Vec2 point) const {
  return Vec2{point.x - pivot.x, pivot.y - point.y} / kPixelsPerUnit;
}

}  // namespace Korrelo
