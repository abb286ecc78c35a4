#pragma once

#include <string>
#include <string_view>

// The names of sprites and slots are content keys, in ASCII.
namespace Korrelo::Lumeta {

std::string Lowered(std::string_view name);
bool ContainsIgnoringCase(std::string_view name, std::string_view part);
// The first run of digits; empty when there is none.
std::string_view DigitsIn(std::string_view name);

}  // namespace Korrelo::Lumeta
