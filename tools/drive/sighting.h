#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace Korrelo {

class SceneObject;

// An object as seen from outside. Points are screen pixels from the top left.
struct Sighting {
  std::string name;
  std::vector<std::string> components;
  Vec2 position;
  // Where it draws or can be touched; nothing when it does neither.
  std::optional<Rect> box;
  // 0 when it is hidden, or only a place to touch.
  float alpha = 0;
  int order = 0;
  std::string sprite;
  std::string text;
};

Sighting Sight(const SceneObject& object);
// The active objects whose name, or the class name of one of whose components, contains the text.
std::vector<Sighting> SightAll(std::string_view text);

// Between the engine's screen points, which count from the bottom left, and the driver's.
Vec2 FlipScreenY(Vec2 point);

}  // namespace Korrelo
