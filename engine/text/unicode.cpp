/*
 * Converts between UTF-8 and ICU's UTF-16 strings, and builds casing, direction tests and
 * bidirectional reordering on that. The string functions go in through Wide, and those that give a
 * string built by ICU go out through Narrow. The two display order functions pass a text without
 * right-to-left letters straight through; otherwise they share Reordered and differ in its mode
 * and in the step around it. Nothing is kept between calls.
 */
#include "engine/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>

namespace Korrelo::Unicode {
namespace {

// Malformed bytes become U+FFFD here instead of failing; IsValid relies on this.
icu::UnicodeString Wide(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string Narrow(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

// One line of a right-to-left paragraph, from reading order to display order or back.
icu::UnicodeString Reordered(const icu::UnicodeString& text, UBiDiReorderingMode mode) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  // The mode has to be set before ubidi_setPara, which works out the levels under it.
  ubidi_setReorderingMode(bidi.getAlias(), mode);
  ubidi_setPara(bidi.getAlias(), text.getBuffer(), text.length(), UBIDI_RTL, nullptr, &status);
  std::u16string result(text.length(), u'\0');
  // Neither option adds characters, so a buffer as long as the input is enough. Combining marks
  // stay behind their base letter instead of ending up before it when a run is reversed.
  const int length = ubidi_writeReordered(bidi.getAlias(), result.data(), text.length(),
                                          UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING, &status);
  // ICU calls do nothing once status holds an error, so this one test covers both steps. On
  // failure the text comes back in the order it had.
  return U_FAILURE(status) ? text : icu::UnicodeString(result.data(), length);
}

}  // namespace

// A byte FF, for example, comes back as the three bytes of U+FFFD and so differs from the input. A
// U+FFFD that was properly encoded in the input survives the round trip and counts as valid.
bool IsValid(std::string_view text) { return Narrow(Wide(text)) == text; }

std::u32string Decode(std::string_view text) {
  const icu::UnicodeString wide = Wide(text);
  std::u32string characters;
  // Steps by whole characters: one beyond U+FFFF takes two UTF-16 units, and stepping by one would
  // read its second half as a character of its own.
  for (int i = 0; i < wide.length(); i = wide.moveIndex32(i, 1))
    characters += static_cast<char32_t>(wide.char32At(i));
  return characters;
}

std::string Encode(std::u32string_view characters) {
  return Narrow(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                              static_cast<int>(characters.size())));
}

std::string ToUpper(std::string_view text, std::string_view language) {
  // The copy gives Locale the terminating zero that a string_view need not have. The result may be
  // longer than the input, as "ß" becomes "SS".
  return Narrow(Wide(text).toUpper(icu::Locale(std::string(language).c_str())));
}

std::string ToLower(std::string_view text, std::string_view language) {
  return Narrow(Wide(text).toLower(icu::Locale(std::string(language).c_str())));
}

// One character in, one out, with no language: "ß" stays as it is here, unlike in the string
// version.
char32_t ToUpper(char32_t character) { return u_toupper(static_cast<UChar32>(character)); }

char32_t ToLower(char32_t character) { return u_tolower(static_cast<UChar32>(character)); }

bool HasRightToLeftLetters(std::string_view text) {
  return std::ranges::any_of(Decode(text), [](char32_t character) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
    // Digits have classes of their own, so a text of nothing but Arabic digits gives false.
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
  });
}

bool StartsRightToLeft(std::string_view text) {
  const icu::UnicodeString wide = Wide(text);
  // A text with no directional letter is neutral, which gives false here.
  return ubidi_getBaseDirection(wide.getBuffer(), wide.length()) == UBIDI_RTL;
}

std::string FromDisplayOrder(std::string_view text) {
  if (!HasRightToLeftLetters(text)) return std::string(text);
  const icu::UnicodeString logical = Reordered(Wide(text), UBIDI_REORDER_INVERSE_LIKE_DIRECT);
  // Only now: a ligature comes apart into its letters in reading order.
  UErrorCode status = U_ZERO_ERROR;
  // NFKC replaces compatibility characters throughout the text. The lam-alef ligature U+FEFB
  // becomes lam, alef; had that been done before the reordering, the two would have come out as
  // alef, lam.
  const icu::Normalizer2* plainLetters = icu::Normalizer2::getNFKCInstance(status);
  return Narrow(U_FAILURE(status) ? logical : plainLetters->normalize(logical, status));
}

std::string ToDisplayOrder(std::string_view text) {
  // Reordered takes every line as right-to-left, so without this test "Hello!" would come out as
  // "!Hello".
  if (!HasRightToLeftLetters(text)) return std::string(text);
  const icu::UnicodeString logical = Wide(text);
  UErrorCode status = U_ZERO_ERROR;
  std::u16string joined(logical.length(), u'\0');
  // Shaping comes before reordering because a letter's form depends on its neighbours in reading
  // order. Lam and alef merge into one character, so the length returned can be smaller than the
  // input's.
  const int length = u_shapeArabic(logical.getBuffer(), logical.length(), joined.data(),
                                   logical.length(), U_SHAPE_LETTERS_SHAPE, &status);
  return Narrow(Reordered(U_FAILURE(status) ? logical : icu::UnicodeString(joined.data(), length),
                          UBIDI_REORDER_DEFAULT));
}

}  // namespace Korrelo::Unicode
