#pragma once

#include <string>

namespace Korrelo::Assets {

// Where to look for a file that does not ship with the app; empty for nowhere. Nothing in it can
// take the place of one that does.
void SetExtraFolder(std::string folder);

}  // namespace Korrelo::Assets
