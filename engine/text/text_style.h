#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace Korrelo {

// Where the lines sit in their box, as seen on the screen whichever way they read.
enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// Left for right and right for left.
constexpr TextAlignment Mirrored(TextAlignment alignment) {
  const int index = static_cast<int>(alignment);
  return static_cast<TextAlignment>(index / 3 * 3 + 2 - index % 3);
}

// Flags: FontStyle::Bold | FontStyle::UpperCase.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, Underline = 4, UpperCase = 8 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(FontStyle flags, FontStyle flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

struct TextMargin {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const TextMargin&) const = default;
};

// What is drawn around the letters. Lengths are in font sizes. By convention the name starts with
// that of the font it was made for: "Quicksand Outlined".
struct FontMaterial {
  std::string name;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset;  // With y up.
  Color shadowColor = kClear;

  bool operator==(const FontMaterial&) const = default;
};

// All that decides how a text is set, but for its box. Lengths are in the box's units.
struct TextStyle {
  float size = 40;
  // With both above 0, the size is the largest between them at which the text fits its box.
  float minSize = 0;
  float maxSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 0;  // Added between lines, in hundredths of the size.
  TextMargin margin;
  bool wrap = true;
  bool ellipsis = false;  // Cuts what does not fit, for texts whose length is not ours to choose.
  bool richText = true;
  // Reads a text that mixes directions from the right even when it begins with a Latin word. The
  // letters themselves are always in the right order, with or without it.
  bool rightToLeft = false;
  std::string font;  // A name of Fonts::All(); empty for the language's own.
  FontMaterial material;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Korrelo
