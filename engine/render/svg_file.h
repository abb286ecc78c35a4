#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/surface.h"

struct _RsvgHandle;

namespace Korrelo {

// A parsed SVG file, for one thread. Positions are its pixels from the top left, and an empty id
// means the whole picture. What is missing or broken throws std::runtime_error.
class SvgFile {
 public:
  // By its path without the extension. A parsed file is large, so each thread keeps only its last;
  // the result is good until that thread opens another.
  static const SvgFile& Open(const std::string& path);
  // Frees this thread's last.
  static void Close();

  struct Frame {
    Vec2 size;
    std::optional<Vec2> pivot;
  };
  // What the root's tag says, for a hundredth of the cost of parsing; the rest may still be broken.
  // Nothing unless the file is there and gives its size in plain numbers.
  static std::optional<Frame> Peek(const std::string& path);

  explicit SvgFile(const std::string& path);

  // The whole picture, or the box around an element's ink.
  Rect BoxOf(const std::string& id) const;
  // The element's data-pivot.
  std::optional<Vec2> PivotOf(const std::string& id) const;
  // The element alone, with `box` filling the bitmap.
  Bitmap Render(const std::string& id, const Rect& box, IVec2 size) const;

 private:
  std::string _path;
  std::string _text;
  std::unique_ptr<_RsvgHandle, void (*)(void*)> _handle;
  Vec2 _size;
};

}  // namespace Korrelo
