#pragma once

#include <string>
#include <string_view>

namespace Korrelo {

class Driver;

// Carries out one line of the driver's protocol (docs/driver.md), and gives the line of JSON that
// answers it. A bad command changes nothing, and its answer has an `error`.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace Korrelo
