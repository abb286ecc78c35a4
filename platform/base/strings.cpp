/*
 * Replaces substrings and computes a digest that is stable between runs.
 */
#include "platform/base/strings.h"

namespace Korrelo {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The searched part is cut off each time, so replacing "aa" in "aaa" by "b" gives "ba".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

// FNV-1a.
std::uint64_t StableDigest(std::string_view text) {
  std::uint64_t digest = 0xCBF29CE484222325;
  // Unsigned bytes keep the result independent of char's signedness; the product wraps at 64 bits.
  for (const unsigned char byte : text) digest = (digest ^ byte) * 0x100000001B3;
  return digest;
}

}  // namespace Korrelo
