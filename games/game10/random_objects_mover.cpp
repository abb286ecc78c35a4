/*
 * Draws indexes from a list of those not yet used, so no object comes twice. Each MoveNext hides
 * all the objects and then tosses in the one drawn.
 */
#include "games/game10/random_objects_mover.h"

#include "engine/tween/tween.h"
#include "gameplay/kit/chance.h"

namespace Korrelo::Lumeta {

void RandomObjectsMover::OnCreate() {
  if (objectsToActivate.empty()) objectsToActivate = Object().ChildRefs();
  for (int i = 0; i < std::ssize(objectsToActivate); ++i) _availableIndexes.push_back(i);
  MoveNext();
}

void RandomObjectsMover::MoveNext() {
  for (const auto& object : objectsToActivate) object->SetActive(false);
  if (_availableIndexes.empty()) return;
  _activationIndex = TakeRandom(_availableIndexes);

  SceneObject& object = *objectsToActivate[_activationIndex];
  // Read before the object is moved to the entrance, since its own position is the only record of
  // where it lands.
  const Vec2 place = object.Position();
  object.SetPosition(initialPoint->Position());
  object.SetActive(true);
  Run(Tween::Jump(object, place, /*height=*/1, /*hops=*/1, /*seconds=*/1));
}

}  // namespace Korrelo::Lumeta
