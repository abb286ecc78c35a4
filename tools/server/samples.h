#pragma once

#include <string>

#include "tools/server/loopback_server.h"

namespace Korrelo {

// The file at `path` below the samples folder. 404 when there is none or the path leads elsewhere.
// A PNG that is not there is drawn from the SVG of the same name.
ServerReply SampleFile(const std::string& path);

}  // namespace Korrelo
