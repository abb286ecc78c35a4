#pragma once

#include <string>
#include <string_view>

// The little that is read from our own SVG files as text. Attribute values are in double quotes.
namespace Korrelo::SvgText {

// The file at this path (without the extension), with the files that it refers to copied into its
// <defs>. The SVG library would follow such references itself, but it loses the clip paths and
// gradients of what is borrowed, and says nothing when a target is missing. Throws
// std::runtime_error.
std::string ReadWithBorrowings(const std::string& path);

// That of the element with this id, or the root's for an empty id. Empty when there is none.
std::string_view OpeningTag(std::string_view text, std::string_view id);
// Empty when there is none.
std::string_view Attribute(std::string_view tag, std::string_view name);

}  // namespace Korrelo::SvgText
