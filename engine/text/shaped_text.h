#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

// The libraries' own names for them. NOLINTBEGIN(bugprone-reserved-identifier)
struct _cairo;
struct _PangoGlyphItem;
struct _PangoLayout;
// NOLINTEND(bugprone-reserved-identifier)

namespace Korrelo {

// The glyphs of a text, broken into lines: TextLayout's only dealings with the shaper. Lengths are
// in font sizes, so one set of loaded fonts serves every size and every screen.
class ShapedText {
 public:
  // Glyphs of one font, direction and span.
  struct Run {
    const TextSpan* span;
    float width;
    Rect ink;  // From the run's start on the baseline, with y down.
    _PangoGlyphItem* glyphs;
  };
  struct Line {
    std::vector<Run> runs;  // From the left.
    float width = 0;
  };
  struct Breaking {
    std::optional<float> width;
    bool insideWords = false;
    int maxLines = 0;  // Of a paragraph, which then ends in an ellipsis; 0 for any number.
  };

  ShapedText(std::string_view text, const TextStyle& style);
  ShapedText(const ShapedText&) = delete;
  ShapedText& operator=(const ShapedText&) = delete;
  ~ShapedText();

  // Replaces the lines.
  void Break(const Breaking& breaking);
  const std::vector<Line>& Lines() const { return _lines; }
  float Width() const;

  const RichText& Content() const { return _content; }
  Font::Metrics Metrics() const { return _metrics; }
  bool HasMissingGlyphs() const;

  // Adds the run's outlines to the path, starting at the origin.
  static void Trace(const Run& run, _cairo* cairo);

 private:
  void SetAttributes(std::string_view text, const std::string& boldFamilies);
  const TextSpan& SpanAt(int offset) const;

  RichText _content;
  std::vector<int> _spanEnds;  // In bytes.
  Font::Metrics _metrics;
  _PangoLayout* _layout;
  std::vector<Line> _lines;
};

}  // namespace Korrelo
