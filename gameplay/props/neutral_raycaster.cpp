/*
 * On a press, plays the prop in front among those whose colliders lie near the pointer. The main
 * camera's ColliderRaycaster serves only as a switch: where it is absent or disabled, presses
 * start nothing.
 */
#include "gameplay/props/neutral_raycaster.h"

#include "engine/input/input.h"
#include "engine/input/modal_layer.h"
#include "engine/input/raycaster.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/props/neutral_objects.h"

namespace Korrelo::Lumeta {

void NeutralRaycaster::Disable() {
  if (Instance) Instance->_isEnabled = false;
}

void NeutralRaycaster::OnUpdate() {
  if (!_isEnabled || !Input::PointerPressed() || !ModalLayer::Reaches(Object())) return;
  const Camera* camera = Camera::Main();
  const auto* raycaster = camera ? camera->Object().Get<ColliderRaycaster>() : nullptr;
  if (!raycaster || !raycaster->IsEnabled()) return;

  NeutralObject* nearest = nullptr;
  const Vec2 point = camera->ScreenToWorld(Input::PointerPosition());
  for (const Collider* collider : Physics::CollidersWithin(point, raycastRadius)) {
    auto* prop = collider->Object().Get<NeutralObject>();
    // The smallest depth wins, and the first one found keeps a tie: of depths 3, 1 and 1, the
    // second is taken.
    if (prop && (!nearest || prop->Object().Depth() < nearest->Object().Depth())) nearest = prop;
  }
  if (nearest) nearest->Play();
}

}  // namespace Korrelo::Lumeta
