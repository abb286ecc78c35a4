#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"
#include "engine/ui/build.h"
#include "engine/ui/graphic.h"

namespace Korrelo {

class TextLayout;

// A text in any script, with the tags of RichText, set in its rectangle. It is shaped when it is
// first measured or seen, and drawn for the size at which it is shown.
//
// In a layout it asks for what its lines need, except along an axis on which it was given a length.
// Touches pass through it unless raycastTarget is set, as it must be for links.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {}, Color color = kWhite);
  ~Text() override;

  // With its tags.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  const TextStyle& Style() const { return _style; }
  // For changes made at once: do not keep the reference.
  TextStyle& EditStyle();

  // Without wrapping, and at the largest automatic size.
  float PreferredWidth() const;
  // At the width that it has now.
  float PreferredHeight() const;
  void SetNativeSize();

  // The size in use, which for an automatic one depends on the rectangle.
  float FontSize() const;
  // The lines stick out of the rectangle, a word had to be broken, or the end was cut.
  bool Overflows() const;
  bool HasMissingGlyphs() const;

  // Both in pixels from the screen's bottom left.
  std::optional<TextLink> LinkAt(Vec2 screenPoint) const;
  std::optional<Rect> LinkBox(std::string_view id) const;

  void Paint(Painter& painter, const Affine& place, Color tint) override;
  std::optional<float> PreferredLength(Axis axis) const override;
  Appearance Describe() const override;

 private:
  // A layout, and what it was made for.
  struct Cached {
    std::unique_ptr<TextLayout> layout;
    Vec2 box;
    std::string language;
  };
  struct Picture {
    Texture texture;
    Rect bounds;  // In the layout's space.
    float density = 0;
    Color ink;
  };

  void Invalidate();
  const TextLayout& LayoutIn(Vec2 box, Cached& cached) const;
  const TextLayout& Shown() const;
  Rect FromLayoutSpace(const Rect& rect) const;
  bool IsSharpEnough(float density, const Painter& painter) const;

  std::string _text;
  TextStyle _style;
  mutable Cached _shown;
  mutable Cached _unwrapped;
  mutable Cached _wrapped;
  mutable std::optional<Picture> _picture;
  float _lastDensity = 0;
};

// The usual choices of a TextStyle, for AddText.
struct TextLook {
  float size = 40;
  float minSize = 0;  // Above 0, the text shrinks down to this to fit. Translations need it.
  Color color = kWhite;
  bool bold = false;
  TextAlignment align = TextAlignment::Center;
  bool wrap = true;
  bool ellipsis = false;
  float lineSpacing = 0;
  std::string_view font;
  FontMaterial material;
};

// AddText(key, "Label", "7", Place::Stretch(), {.size = 90, .bold = true});
Text& AddText(UiParent parent, std::string name, std::string text,
              const Placement& place = Place::Stretch(), const TextLook& look = {});

}  // namespace Korrelo
