#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"

// Elements of SVG files that a worker measures ahead of need, such as the parts of a rig that will
// soon be built, which the main thread would otherwise parse and measure in the middle of a frame.
// For the main thread.
namespace Korrelo::MeasuredAhead {

struct Measures {
  // In the file's pixels from its top left.
  Rect box;
  Vec2 pivot;
};

// Queues the measuring of these elements of one file, unless a job for the file is left.
void Start(std::string path, std::vector<std::string> ids);
// What a worker has found for one, once it is done; each is given once. Nothing if it failed.
std::optional<Measures> Take(const std::string& path, const std::string& id);

}  // namespace Korrelo::MeasuredAhead
