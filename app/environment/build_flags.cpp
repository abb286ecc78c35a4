/*
 * Turns compile-time macros into a BuildFlags; LUMETA_STORE has to expand to a Store enumerator's
 * name.
 */
#include "app/environment/build_flags.h"

namespace Korrelo::Lumeta {

BuildFlags TheBuildFlags() {
  return {.store = Store::LUMETA_STORE,
          .isProduction = LUMETA_PRODUCTION,
          .isEditor = LUMETA_EDITOR,
          .isCiBuild = LUMETA_CI_BUILD};
}

}  // namespace Korrelo::Lumeta
