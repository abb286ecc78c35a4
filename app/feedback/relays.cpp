/*
 * Turns a call or a tap into a raised event, the call's after a delay counted in a routine.
 */
#include "app/feedback/relays.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

Routine PostponedAction::RaiseLater() {
  co_await Seconds(_delay);
  _actionResponse.Raise();
}

void ClickCollider::OnPointerClick(const PointerEvent&) {
  Log::Info("OnPointerClick {}", std::string(50, '-'));
  _clickHandler.Raise();
}

}  // namespace Korrelo::Lumeta
