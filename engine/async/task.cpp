/*
 * Watches or stops a started fiber through a weak pointer, so that holding a handle does not keep
 * it alive.
 */
#include "engine/async/task.h"

namespace Korrelo {

bool RunHandle::IsRunning() const {
  const auto fiber = _fiber.lock();
  return fiber && !fiber->IsOver();
}

void RunHandle::Stop() const {
  if (const auto fiber = _fiber.lock()) fiber->Drop();
}

RunHandle::Ending RunHandle::operator co_await() const { return Ending(*this); }

}  // namespace Korrelo
