#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_style.h"
#include "platform/base/geometry.h"
#include "platform/device/surface.h"

namespace Korrelo {

class ShapedText;

struct TextPicture {
  Bitmap bitmap;
  Rect bounds;  // What it covers of the layout's space.
};

// A text set in a box, in the language of Fonts::Language(). Its space has the origin at the top
// left of the box and y DOWN. For the main thread only.
class TextLayout {
 public:
  // For a side of the box that is to follow the text.
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);
  ~TextLayout();

  // The smallest box that holds these lines and the margin.
  Vec2 Size() const { return _size; }
  float FontSize() const { return _fontSize; }
  int LineCount() const { return _lineCount; }
  // The lines stick out of the box, a word had to be broken, or the end was cut.
  bool Overflows() const { return _overflows; }
  bool HasMissingGlyphs() const;

  const TextLink* LinkAt(Vec2 point) const;
  // The first piece of the link with this id.
  std::optional<Rect> LinkBounds(std::string_view id) const;

  // False when the picture has the text's colour alone, so that a white one can be tinted instead.
  bool HasOwnColors() const;
  // `color` is for the letters that have no colour tag. A huge picture gets fewer pixels a unit.
  TextPicture Rasterize(float pixelsPerUnit, Color color) const;

 private:
  // A run of the shaped text, and the part of its line that it takes.
  struct Piece {
    int line;
    int run;
    const TextSpan* span;
    Rect bounds;
    float baseline;
  };

  bool WrapAt(float fontSize, Vec2 room);
  void ChooseSize(Vec2 room);
  float HeightOf(int lines) const;
  int LinesWithin(float height) const;
  void Place(Vec2 room);

  TextStyle _style;
  std::unique_ptr<ShapedText> _shaped;
  std::vector<Piece> _pieces;
  Vec2 _size;
  float _fontSize = 0;
  int _lineCount = 0;
  bool _overflows = false;
};

}  // namespace Korrelo
