#pragma once

#include <string>
#include <string_view>

namespace Korrelo {

// From the left; what is put in is not searched again. An empty `from` replaces nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Korrelo
