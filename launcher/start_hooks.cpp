#include "launcher/launch.h"

namespace Korrelo::Lumeta {

// What must have happened before the first scene loads.
void RunStartHooks() {}

}  // namespace Korrelo::Lumeta
