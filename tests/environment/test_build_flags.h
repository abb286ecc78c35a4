#pragma once

#include "app/environment/build_flags.h"

namespace Korrelo::Lumeta {

// What Context answers in a test: a production build for Google Play, until the test changes it.
BuildFlags& TestBuildFlags();

}  // namespace Korrelo::Lumeta
