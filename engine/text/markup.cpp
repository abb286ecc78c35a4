/*
 * Splits marked-up text into spans of one look each, and collects the links with their ids and
 * texts. The parser goes through the markup once, and each step takes either a whole tag or a
 * stretch of text. Tags only change a list of open ones; the next text to arrive turns that list
 * into a new span. Text that cannot be parsed soundly skips the parser and becomes a single plain
 * span.
 */
#include "engine/text/markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text/unicode.h"

namespace Korrelo {
namespace {

// Downloaded text can be anything; this keeps the work for each tag bounded.
constexpr std::size_t kMaxOpenTags = 64;

// The digits of "#..." as a number.
std::optional<std::uint32_t> ParseHex(std::string_view value) {
  if (!value.starts_with('#')) return std::nullopt;
  std::uint32_t number = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data() + 1, end, number, 16);
  // Both checks are needed: a lone "#" or too large a number sets the error, while "#12x" stops
  // early.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<Color> ParseColor(std::string_view value) {
  const std::optional<std::uint32_t> n = ParseHex(value);
  if (!n) return std::nullopt;
  switch (value.size() - 1) {
    // Spreads the three digits out and doubles each: #F80 becomes 0x0F0800, and times 0x11 that is
    // 0xFF8800.
    case 3: return Color::Hex(((*n & 0xF00) << 8 | (*n & 0xF0) << 4 | (*n & 0xF)) * 0x11);
    case 6: return Color::Hex(*n);
    case 8: return Color::Hex(*n >> 8, static_cast<float>(*n & 0xFF) / 255);
    default: return std::nullopt;
  }
}

std::string_view Unquoted(std::string_view value) {
  // The length check keeps a lone quote mark from counting as both the opening and the closing
  // one.
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
 public:
  RichText Parse(std::string_view markup) && {
    while (!markup.empty()) {
      // Searching from the second character means that each round consumes something. In "a < b
      // <b>" the first "<" meets another "<" before any ">", so "< b " is text and only "<b>" is
      // tried as a tag.
      const std::size_t next = markup.find_first_of("<>", 1);
      if (markup.front() == '<' && next != markup.npos && markup[next] == '>' &&
          TakeTag(markup.substr(1, next - 1))) {
        markup.remove_prefix(next + 1);
        _lookChanged = true;
      } else {
        const std::string_view text = markup.substr(0, next);
        Append(text);
        markup.remove_prefix(text.size());
      }
    }
    return std::move(_result);
  }

 private:
  // The name is a view into the markup, so an open tag must not outlive the parse.
  struct OpenTag {
    std::string_view name;
    Color color;
    int link = -1;
  };

  // False when it is no tag of ours.
  bool TakeTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "br") {
      Append("\n");
      return true;
    }
    if (tag == "b" || tag == "i" || tag == "u") return Open({tag});

    const std::size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquoted(tag.substr(equals + 1));
    if (name == "color") {
      const std::optional<Color> color = ParseColor(value);
      return color && Open({name, *color});
    }
    if (name == "alpha") {
      const std::optional<std::uint32_t> alpha = ParseHex(value);
      if (!alpha || value.size() != 3) return false;
      // An alpha directly after another replaces it, so a long row of them cannot fill the list of
      // open tags.
      if (!_open.empty() && _open.back().name == name) _open.pop_back();
      return Open({name, kWhite.WithAlpha(static_cast<float>(*alpha) / 255)});
    }
    // The index is taken before the link is stored and is that of the next entry. When Open
    // refuses, no link is added and the tag stays text.
    if (name == "link" && Open({.name = name, .link = static_cast<int>(_result.links.size())})) {
      _result.links.push_back({std::string(value)});
      return true;
    }
    return false;
  }

  bool Open(OpenTag tag) {
    if (_open.size() == kMaxOpenTags) return false;
    _open.push_back(tag);
    return true;
  }

  // Tags may overlap, so the one that closes need not be the innermost.
  bool Close(std::string_view name) {
    const auto found = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::name);
    if (found == _open.rend()) return false;
    // Reverse iterators point one past their element, hence the step back. What erase returns is
    // the first tag opened after the closed one, and from there on only alphas go: in
    // "<b>1<i>2</b>3" the 3 is still italic.
    const auto inside = _open.erase(std::prev(found.base()));
    const auto isAlpha = [](const OpenTag& tag) { return tag.name == "alpha"; };
    _open.erase(std::remove_if(inside, _open.end(), isAlpha), _open.end());
    return true;
  }

  TextSpan CurrentLook() const {
    TextSpan span;
    // From the outermost tag to the innermost, so that an inner colour, alpha or link replaces the
    // outer one, while bold, italic and underline add up.
    for (const OpenTag& tag : _open) {
      span.bold |= tag.name == "b";
      span.italic |= tag.name == "i";
      span.underline |= tag.name == "u";
      if (tag.name == "color") span.color = tag.color;
      if (tag.name == "alpha") span.alpha = tag.color.a;
      if (tag.name == "link") span.link = tag.link;
    }
    return span;
  }

  void Append(std::string_view text) {
    // Spans are made only once there is text for them, so a row of tags leaves no empty ones. The
    // flag starts out true, which guarantees a span for back() below.
    if (std::exchange(_lookChanged, false)) _result.spans.push_back(CurrentLook());
    TextSpan& span = _result.spans.back();
    span.text += text;
    if (span.link >= 0) _result.links[span.link].text += text;
  }

  RichText _result;
  std::vector<OpenTag> _open;
  bool _lookChanged = true;
};

bool IsSound(std::string_view text) {
  // A zero byte is valid UTF-8, so it needs a check of its own.
  return text.find('\0') == text.npos && Unicode::IsValid(text);
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  return IsSound(markup) ? Parser().Parse(markup) : Plain(markup);
}

RichText RichText::Plain(std::string_view text) {
  // An empty text has no spans at all, rather than one empty span; ShapedText::Break relies on
  // this to give it no lines.
  if (text.empty()) return {};
  std::u32string characters = Unicode::Decode(text);
  std::ranges::replace(characters, U'\0', U'\uFFFD');
  return {.spans = {{Unicode::Encode(characters)}}};
}

std::string RichText::WithoutTags() const {
  std::string text;
  for (const TextSpan& span : spans) text += span.text;
  return text;
}

std::string ColorCode(Color color) {
  std::string code;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Clamping keeps every channel at two digits. A channel of 0.5 gives 127.5, which rounds to
    // 128 and is written "80".
    code += fmt::format("{:02X}", std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  }
  return code;
}

}  // namespace Korrelo
