#pragma once

#include <string>
#include <string_view>

// Letters and their order. Every std::string in the app is UTF-8.
namespace Korrelo::Unicode {

bool IsValid(std::string_view text);
// What is not valid comes out as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// By the rules of a language code ("tr" has its dotted İ); without one, the same everywhere.
std::string ToUpper(std::string_view text, std::string_view language = "");
std::string ToLower(std::string_view text, std::string_view language = "");
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

bool HasRightToLeftLetters(std::string_view text);
// Whether the first letter that has a direction is Arabic, Hebrew or the like.
bool StartsRightToLeft(std::string_view text);

// Texts are drawn from reading order. One that was stored as it appears, from the left and perhaps
// in joined forms, goes through this first; it then also wraps in the right places. A text without
// right-to-left letters comes back as it is.
std::string FromDisplayOrder(std::string_view text);
// The reverse: the joined forms of one line, from the left. Never give the result to a Text.
std::string ToDisplayOrder(std::string_view text);

}  // namespace Korrelo::Unicode
