/*
 * Picks a random slant and speed at the start, follows them every frame, and on a touch emits an
 * effect, plays a sound and destroys the object.
 */
#include "app/widgets/baloon.h"

#include "app/sound/sfx_controller.h"
#include "app/widgets/vfx_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Korrelo::Lumeta {

int Baloon::s_popSoundIndex = 0;

void Baloon::OnStart() {
  _flyDirection = {Random::Range(-directionDisplacement, directionDisplacement), 1};
  _flySpeed = Random::Range(minFlySpeed, maxFlySpeed);
}

void Baloon::OnUpdate() {
  // Normalizing keeps the slant from adding speed: (1, 1) becomes about (0.71, 0.71).
  const Vec2 heading = Rotated(Normalized(_flyDirection), Object().Rotation());
  Object().SetPosition(Object().Position() + heading * _flySpeed * Time::Delta());
}

void Baloon::OnPointerDown(const PointerEvent&) {
  VFXManager::Instance->Emit(vfxName, Object().Position());
  SFXController::PlaySFX(s_popSoundIndex == 0 ? "pop" : "pop2");
  // The index is shared by all instances, so successive pops alternate whichever one is touched.
  s_popSoundIndex = (s_popSoundIndex + 1) % 2;
  Object().Destroy();
}

}  // namespace Korrelo::Lumeta
