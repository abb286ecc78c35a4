/*
 * Gives each Tracked a shared flag that Lifelines can still read after it is gone.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace Korrelo {

Tracked::Tracked() { _lifeline._alive = std::make_shared<bool>(true); }

Tracked::~Tracked() { EndLife(); }

void ThrowDeadRef() { throw std::logic_error("a Ref was used that is empty or dead"); }

}  // namespace Korrelo
