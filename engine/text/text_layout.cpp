/*
 * Fits a text into a box and works out where each run goes. The constructor does everything in a
 * fixed order: it chooses a font size, breaks the lines once more if the text still overflows, and
 * then places the runs. All attempts share one ShapedText, so its lines are those of the latest
 * break, and runs can be placed only after the last one. The later queries just read the placed
 * pieces.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/shaped_text.h"

namespace Korrelo {
namespace {

// A box that was sized from a measurement must hold the text again despite rounding.
constexpr float kSlack = 0.05f;
constexpr float kSizePrecision = 0.25f;
// Keeps the division by the font size in WrapAt away from zero.
constexpr float kSmallestSize = 0.01f;

// An unbounded side has nothing to share out, so the text starts at the margin; infinity times a
// share of 0 would not be a number. The result is negative when the text is larger than the room.
float Spare(float room, float used) { return std::isinf(room) ? 0 : room - used; }

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : _style(style), _shaped(std::make_unique<ShapedText>(text, style)) {
  const TextMargin& margin = style.margin;
  const Vec2 margins{margin.left + margin.right, margin.top + margin.bottom};
  const Vec2 room = box - margins;
  // A box without a width only marks the point that the lines are aligned to.
  if (box.x <= 0) _style.wrap = _style.ellipsis = false;

  ChooseSize(room);
  _lineCount = static_cast<int>(_shaped->Lines().size());
  if (_overflows && (_style.wrap || _style.ellipsis) && std::isfinite(room.x)) {
    // Reached only when whole words did not fit. Without an ellipsis, long words are broken but
    // every line is kept.
    const int lines = _style.wrap ? LinesWithin(room.y) : 1;
    _shaped->Break({.width = (room.x + kSlack) / _fontSize,
                    .insideWords = true,
                    .maxLines = _style.ellipsis ? lines : 0});
    _lineCount = static_cast<int>(_shaped->Lines().size());
    // The shaper's limit holds for each paragraph, so two paragraphs of 3 lines under a limit of 4
    // still give 6; the total is cut here.
    if (_style.ellipsis) _lineCount = std::min(_lineCount, lines);
  }
  _size = Vec2{_shaped->Width() * _fontSize, HeightOf(_lineCount)} + margins;
  Place(room);
}

TextLayout::~TextLayout() = default;

// True when the text fits with all its words whole.
bool TextLayout::WrapAt(float fontSize, Vec2 room) {
  _fontSize = std::max(fontSize, kSmallestSize);
  ShapedText::Breaking breaking;
  // The shaper wants font sizes: a room of 200 at size 40 is a width of about 5.
  if (_style.wrap && std::isfinite(room.x)) breaking.width = (room.x + kSlack) / _fontSize;
  _shaped->Break(breaking);
  const int lines = static_cast<int>(_shaped->Lines().size());
  // The lines were already broken with one slack added, so their width is allowed a second. A word
  // wider than the room is not broken here and makes the test fail.
  return lines == 0 || (_shaped->Width() * _fontSize <= room.x + 2 * kSlack &&
                        HeightOf(lines) <= room.y + kSlack);
}

void TextLayout::ChooseSize(Vec2 room) {
  const bool automatic = _style.minSize > 0 && _style.maxSize > 0;
  _overflows = !WrapAt(automatic ? _style.maxSize : _style.size, room);
  if (!automatic || !_overflows) return;

  // The smaller of the two, in case they are given in the wrong order. It is not yet known to fit;
  // the halving merely never goes below it. From 20 to 40 the first try is 30, then 25 or 35.
  float fits = std::min(_style.minSize, _style.maxSize);
  for (float tooBig = _style.maxSize; tooBig - fits > kSizePrecision;) {
    const float middle = (fits + tooBig) / 2;
    (WrapAt(middle, room) ? fits : tooBig) = middle;
  }
  // The last try may have been too big, so the lines have to be broken again for the size that is
  // kept. This also shows whether even the smallest size overflows.
  _overflows = !WrapAt(fits, room);
}

float TextLayout::HeightOf(int lines) const {
  if (lines == 0) return 0;
  const auto count = static_cast<float>(lines);
  // Spacing goes only between lines. Three lines of height 1.25 with spacing 10 at size 40 take
  // (3.75 + 0.2) * 40 = 158.
  return (count * _shaped->Metrics().lineHeight + (count - 1) * _style.lineSpacing / 100) *
         _fontSize;
}

// At least one, and no more than the text could have.
int TextLayout::LinesWithin(float height) const {
  // The number of bytes stops the loop below when the height is unbounded.
  const auto most = static_cast<int>(_shaped->Content().WithoutTags().size());
  int lines = 1;
  while (lines < most && HeightOf(lines + 1) <= height + kSlack) ++lines;
  return lines;
}

void TextLayout::Place(Vec2 room) {
  const int alignment = static_cast<int>(_style.alignment);
  // The alignments form a grid of three by three: Right is 5, so column 2 and row 1, which gives
  // shares of 1 and 0.5.
  const Vec2 share = Vec2{alignment % 3, alignment / 3} / 2.0f;
  const Font::Metrics metrics = _shaped->Metrics();
  const float height = metrics.lineHeight * _fontSize;

  float top = _style.margin.top + share.y * Spare(room.y, HeightOf(_lineCount));
  for (int index = 0; index < _lineCount; ++index) {
    const ShapedText::Line& line = _shaped->Lines()[index];
    const float baseline = top + height / 2 + metrics.baseline * _fontSize;
    float left = _style.margin.left + share.x * Spare(room.x, line.width * _fontSize);
    for (int run = 0; run < std::ssize(line.runs); ++run) {
      const float right = left + line.runs[run].width * _fontSize;
      _pieces.push_back(
          {index, run, line.runs[run].span, {{left, top}, {right, top + height}}, baseline});
      left = right;
    }
    // Must advance just as HeightOf counts, or the lines would not match the height used for
    // aligning them.
    top += height + _style.lineSpacing / 100 * _fontSize;
  }
}

bool TextLayout::HasMissingGlyphs() const { return _shaped->HasMissingGlyphs(); }

const TextLink* TextLayout::LinkAt(Vec2 point) const {
  for (const Piece& piece : _pieces) {
    // The bounds have the full height of the line, so a point beside or above the letters can
    // still hit the link.
    if (piece.span->link >= 0 && piece.bounds.Contains(point)) {
      return &_shaped->Content().links[piece.span->link];
    }
  }
  return nullptr;
}

std::optional<Rect> TextLayout::LinkBounds(std::string_view id) const {
  for (const Piece& piece : _pieces) {
    if (piece.span->link >= 0 && _shaped->Content().links[piece.span->link].id == id) {
      return piece.bounds;
    }
  }
  return std::nullopt;
}

bool TextLayout::HasOwnColors() const {
  // An alpha tag does not count, since transparency survives tinting.
  return _style.material.outlineWidth > 0 || _style.material.shadowColor.a > 0 ||
         std::ranges::any_of(_pieces, [](const Piece& p) { return p.span->color.has_value(); });
}

}  // namespace Korrelo
