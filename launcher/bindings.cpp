#include "launcher/launch.h"

namespace Korrelo::Lumeta {

// The calls that app/ and gameplay/ make into the folders above them.
void BindSeams() {}

}  // namespace Korrelo::Lumeta
