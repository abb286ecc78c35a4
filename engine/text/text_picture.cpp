// TextLayout's drawing. Letters are filled as outlines rather than stamped from a glyph cache, so
// they keep their exact places at any scale and can be stroked.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"

namespace Korrelo {
namespace {

constexpr float kMaxPixels = 4090;  // A side, with room to round up to what any GPU takes.
// From the baseline, in font sizes.
constexpr float kUnderlineTop = 0.12f;
constexpr float kUnderlineBottom = 0.18f;

void SetColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void Trace(cairo_t* cairo, const ShapedText::Run& run, Vec2 start, float fontSize) {
  cairo_save(cairo);
  cairo_translate(cairo, start.x, start.y);
  cairo_scale(cairo, fontSize, fontSize);
  ShapedText::Trace(run, cairo);
  cairo_restore(cairo);
}

}  // namespace

TextPicture TextLayout::Rasterize(float pixelsPerUnit, Color color) const {
  if (_pieces.empty() || !(pixelsPerUnit > 0)) return {};
  const FontMaterial& material = _style.material;
  const float outline = material.outlineWidth * _fontSize;
  const Vec2 shadow = material.shadowOffset * Vec2{_fontSize, -_fontSize};
  const auto runOf = [this](const Piece& piece) -> const ShapedText::Run& {
    return _shaped->Lines()[piece.line].runs[piece.run];
  };
  const auto startOf = [](const Piece& piece) { return Vec2{piece.bounds.min.x, piece.baseline}; };

  Rect ink = _pieces.front().bounds;
  for (const Piece& piece : _pieces) {
    const Rect& run = runOf(piece).ink;
    ink = ink.Union(piece.bounds)
              .Union({startOf(piece) + run.min * _fontSize, startOf(piece) + run.max * _fontSize});
  }
  ink = ink.Union({ink.min + shadow, ink.max + shadow}).Grown(outline);

  // On whole pixels of the box, with a clear one all round for the filter to blend with.
  const float scale = std::min(pixelsPerUnit, kMaxPixels / std::max(ink.Width(), ink.Height()));
  const Vec2 first{std::floor(ink.min.x * scale) - 1, std::floor(ink.min.y * scale) - 1};
  const Vec2 last{std::ceil(ink.max.x * scale) + 1, std::ceil(ink.max.y * scale) + 1};
  TextPicture picture{.bitmap = {.size = IVec2(last - first)},
                      .bounds = {first / scale, last / scale}};
  const IVec2 size = picture.bitmap.size;
  picture.bitmap.pixels.resize(static_cast<std::size_t>(size.x) * size.y);

  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, size.x,
      size.y, size.x * 4);
  cairo_t* cairo = cairo_create(surface);
  cairo_translate(cairo, -first.x, -first.y);
  cairo_scale(cairo, scale, scale);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cairo, 2 * outline);

  // As one shape, so that a translucent colour does not build up where letters meet.
  const auto paintBehind = [&](Vec2 offset, Color behind) {
    cairo_push_group(cairo);
    SetColor(cairo, behind.WithAlpha(1));
    for (const Piece& piece : _pieces) {
      Trace(cairo, runOf(piece), startOf(piece) + offset, _fontSize);
      if (outline > 0) cairo_stroke_preserve(cairo);
      cairo_fill(cairo);
    }
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, behind.a);
  };
  if (material.shadowColor.a > 0) paintBehind(shadow, material.shadowColor);
  if (outline > 0) paintBehind({}, material.outlineColor);

  for (const Piece& piece : _pieces) {
    const Color own = piece.span->color.value_or(color);
    SetColor(cairo, own.WithAlpha(own.a * piece.span->alpha));
    Trace(cairo, runOf(piece), startOf(piece), _fontSize);
    cairo_fill(cairo);
    if (piece.span->underline) {
      cairo_rectangle(cairo, piece.bounds.min.x, piece.baseline + kUnderlineTop * _fontSize,
                      piece.bounds.Width(), (kUnderlineBottom - kUnderlineTop) * _fontSize);
      cairo_fill(cairo);
    }
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return picture;
}

}  // namespace Korrelo
