/*
 * Shapes a text into layouts and paints it from a texture drawn from one of them. Three layouts
 * are cached: for the rectangle as shown, without any bounds, and for the current width with free
 * height. LayoutIn rebuilds one when it was invalidated or when its box or the font language has
 * changed. The picture hangs on the shown layout, and is also redrawn when its ink or pixel
 * density no longer suits.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"

namespace Korrelo {
namespace {

// How far a picture is stretched or shrunk while the text's scale is changing.
constexpr float kMaxStretch = 1.3f;
constexpr float kMaxShrink = 0.4f;

// Relative, within a thousandth of the first: 2 and 2.001 count as the same.
bool IsSameDensity(float a, float b) { return std::abs(a - b) <= a * 0.001f; }

}  // namespace

Text::Text(std::string text, TextStyle style, Color color)
    : _text(std::move(text)), _style(std::move(style)) {
  raycastTarget = false;
  SetColor(color);
}

// Defined here because the header only declares TextLayout, and unique_ptr needs the full type to
// delete it.
Text::~Text() = default;

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

TextStyle& Text::EditStyle() {
  // The caches are emptied before the caller makes the change and refilled at the next use, so a
  // later write through a kept reference would go unnoticed.
  Invalidate();
  return _style;
}

void Text::Invalidate() {
  // The picture stays for now; LayoutIn drops it when the shown layout is rebuilt.
  for (Cached* cached : {&_shown, &_unwrapped, &_wrapped}) cached->layout.reset();
  InvalidateLayout();
}

const TextLayout& Text::LayoutIn(Vec2 box, Cached& cached) const {
  // The returned reference holds only until this cache is rebuilt or invalidated.
  if (!cached.layout || cached.box != box || cached.language != Fonts::Language()) {
    cached.layout = std::make_unique<TextLayout>(_text, _style, box);
    cached.box = box;
    cached.language = Fonts::Language();
    if (&cached == &_shown) _picture.reset();
  }
  return *cached.layout;
}

const TextLayout& Text::Shown() const { return LayoutIn(GetRect().Size(), _shown); }

float Text::PreferredWidth() const {
  return LayoutIn(Vec2(TextLayout::kUnbounded), _unwrapped).Size().x;
}

float Text::PreferredHeight() const {
  // Depends on the present width, so that must be settled before the height is asked for.
  return LayoutIn({GetRect().Width(), TextLayout::kUnbounded}, _wrapped).Size().y;
}

void Text::SetNativeSize() {
  GetRect().SetSize(LayoutIn(Vec2(TextLayout::kUnbounded), _unwrapped).Size());
}

std::optional<float> Text::PreferredLength(Axis axis) const {
  // A ContentFitter on the same object makes the text report its length even where one was given.
  if (GetRect().GivenSize()[axis] > 0 && !Object().Get<ContentFitter>()) return std::nullopt;
  return axis == kAxisX ? PreferredWidth() : PreferredHeight();
}

float Text::FontSize() const { return Shown().FontSize(); }

bool Text::Overflows() const { return Shown().Overflows(); }

bool Text::HasMissingGlyphs() const { return Shown().HasMissingGlyphs(); }

Rect Text::FromLayoutSpace(const Rect& rect) const {
  const Rect box = GetRect().LocalRect();
  // Layouts count y down from the top, the rectangle up: with the top at 50, lines from 10 to 30
  // lie between 20 and 40.
  return {{box.min.x + rect.min.x, box.max.y - rect.max.y},
          {box.min.x + rect.max.x, box.max.y - rect.min.y}};
}

std::optional<TextLink> Text::LinkAt(Vec2 screenPoint) const {
  const Affine toScreen = GetRect().ToScreen();
  if (!toScreen.IsInvertible()) return std::nullopt;
  const Vec2 point = toScreen.Inverse().Apply(screenPoint);
  const Rect box = GetRect().LocalRect();
  const TextLink* link = Shown().LinkAt({point.x - box.min.x, box.max.y - point.y});
  return link ? std::optional(*link) : std::nullopt;
}

std::optional<Rect> Text::LinkBox(std::string_view id) const {
  const std::optional<Rect> bounds = Shown().LinkBounds(id);
  if (!bounds) return std::nullopt;
  return GetRect().ToScreen().Apply(FromLayoutSpace(*bounds));
}

// A text that is being scaled is not drawn anew for every frame, but once it has come to rest.
bool Text::IsSharpEnough(float density, const Painter& painter) const {
  // Needs a picture, so Paint tests for one first.
  if (IsSameDensity(density, _picture->density)) return true;
  // The same density twice running means that the scale has come to rest. A picture made at 2
  // still serves when the density moves to 2.4, a stretch of 1.2, but is redrawn if the next paint
  // finds 2.4 again. A jump to 3 is over the limit and redraws at once.
  if (painter.GetQuality() == Painter::Quality::Exact || IsSameDensity(density, _lastDensity)) {
    return false;
  }
  const float stretch = density / _picture->density;
  return stretch >= kMaxShrink && stretch <= kMaxStretch;
}

void Text::Paint(Painter& painter, const Affine& place, Color tint) {
  const float density = painter.PixelsPerUnit(place);
  if (_text.empty() || tint.a <= 0 || density <= 0) return;
  // Must come before the picture is looked at, since this call may discard it.
  const TextLayout& layout = Shown();
  // Lines that overflow reach beyond the rectangle.
  const Rect box = GetRect().LocalRect();
  const Vec2 excess = layout.Size() - box.Size();
  if (!painter.IsVisible(box.Grown(std::max({excess.x, excess.y, 0.0f}) + layout.FontSize()),
                         place)) {
    return;
  }

  // A text of one colour is drawn white and tinted, so that changing the colour costs nothing.
  const bool tinted = !layout.HasOwnColors();
  // Alpha stays out of the ink in both cases, so fading needs no new picture.
  const Color ink = tinted ? kWhite : tint.WithAlpha(1);
  if (!_picture || _picture->ink != ink || !IsSharpEnough(density, painter)) {
    TextPicture drawn = layout.Rasterize(density, ink);
    // A text that leaves no pixels still gets a picture, with an empty texture, which saves
    // rasterizing it again at every paint.
    const bool blank = drawn.bitmap.pixels.empty();
    _picture = {blank ? Texture() : Texture(std::move(drawn.bitmap)), drawn.bounds, density, ink};
    // Nothing reads them back, and the driver keeps a copy.
    _picture->texture.FreePixelsWhenUploaded();
  }
  // Stored after the sharpness test, which compares with the density of the previous paint.
  _lastDensity = density;
  if (!_picture->texture) return;
  painter.DrawTexture(_picture->texture, FromLayoutSpace(_picture->bounds), place,
                      tinted ? tint : kWhite.WithAlpha(tint.a));
}

Appearance Text::Describe() const {
  Appearance appearance = Graphic::Describe();
  appearance.text =
      (_style.richText ? RichText::Parse(_text) : RichText::Plain(_text)).WithoutTags();
  return appearance;
}

Text& AddText(UiParent parent, std::string name, std::string text, const Placement& place,
              const TextLook& look) {
  // The size is also the upper limit: size 40 with minSize 20 ranges from 20 to 40. The font name
  // is copied because a TextLook only views it.
  TextStyle style{.size = look.size,
                  .minSize = look.minSize,
                  .maxSize = look.size,
                  .fontStyle = look.bold ? FontStyle::Bold : FontStyle::Normal,
                  .alignment = look.align,
                  .lineSpacing = look.lineSpacing,
                  .wrap = look.wrap,
                  .ellipsis = look.ellipsis,
                  .font = std::string(look.font),
                  .material = look.material};
  return AddRect(parent, std::move(name), place)
      .Object()
      .Add<Text>(std::move(text), std::move(style), look.color);
}

}  // namespace Korrelo
