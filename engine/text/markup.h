#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace Korrelo {

// A stretch of text that has one look.
struct TextSpan {
  std::string text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Color> color;  // Without one, the text's own.
  float alpha = 1;
  int link = -1;  // An index into RichText::links.
};

struct TextLink {
  std::string id;
  std::string text;  // Without tags.
};

// A text with its tags taken apart. It is always valid UTF-8.
struct RichText {
  // Understands <b>, <i>, <u>, <color=#RRGGBB> (also #RGB and #RRGGBBAA), <link="id">, their
  // closing tags, <br>, and <alpha=#AA>, which ends with the tag around it. A tag left open runs to
  // the end. Anything else in angle brackets is text, and so is all of a text that is not UTF-8.
  static RichText Parse(std::string_view markup);
  static RichText Plain(std::string_view text);

  std::string WithoutTags() const;

  std::vector<TextSpan> spans;
  std::vector<TextLink> links;
};

// "FF9440FF": red, green, blue and alpha, as a colour tag takes them after its "#".
std::string ColorCode(Color color);

}  // namespace Korrelo
