#include "app/widgets/collider_button_controller.h"

namespace KRUtils::KRToolkitGameplay {

using namespace Korrelo;

void ColliderButtonController::Enable(bool status) {
  if (!_collider) _collider = Object().Require<Collider>();
  _collider->SetEnabled(status);
}

// Each calls a copy, as a game may assign the next action from within this one.
void ColliderButtonController::OnPointerDown(const PointerEvent&) {
  if (const auto action = PointerDown) action();
}

void ColliderButtonController::OnPointerUp(const PointerEvent&) {
  if (const auto action = PointerUp) action();
}

}  // namespace KRUtils::KRToolkitGameplay
