/*
 * Works on letters and digits by ASCII ranges alone, so the results do not depend on the locale.
 */
#include "gameplay/runner/names.h"

#include <algorithm>

namespace Korrelo::Lumeta {

std::string Lowered(std::string_view name) {
  std::string lowered(name);
  for (char& letter : lowered) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lowered;
}

bool ContainsIgnoringCase(std::string_view name, std::string_view part) {
  return Lowered(name).find(Lowered(part)) != std::string::npos;
}

std::string_view DigitsIn(std::string_view name) {
  constexpr std::string_view kDigits = "0123456789";
  // Without a digit the search gives npos, and removing that many characters would be undefined;
  // the minimum removes the whole name instead. "ab12c3" gives "12".
  name.remove_prefix(std::min(name.find_first_of(kDigits), name.size()));
  return name.substr(0, name.find_first_not_of(kDigits));
}

}  // namespace Korrelo::Lumeta
