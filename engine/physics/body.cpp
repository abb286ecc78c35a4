/*
 * Keeps the roster of bodies, which a body joins when enabled and leaves when disabled.
 */
#include "engine/physics/body.h"

#include "engine/core/roster.h"

namespace Korrelo {

const std::vector<Body*>& Body::All() { return Roster<Body>::All(); }

void Body::OnEnable() { Roster<Body>::Add(*this); }
void Body::OnDisable() { Roster<Body>::Remove(*this); }

}  // namespace Korrelo
