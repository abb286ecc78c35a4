/*
 * Keeps one set of flags, changed by reference and read as a copy.
 */
#include "tests/environment/test_build_flags.h"

namespace Korrelo::Lumeta {

BuildFlags& TestBuildFlags() {
  static BuildFlags flags;
  return flags;
}

BuildFlags TheBuildFlags() { return TestBuildFlags(); }

}  // namespace Korrelo::Lumeta
