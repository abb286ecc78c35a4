#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/mirror.h"

// Layout that follows the direction in which the current language reads. A layout group follows it
// through its `mirrored`; a place of its own, and a picture that points, through these. What comes
// first then stands at the right for a language read from the right.
namespace Korrelo::Localization {

Placement ForReading(const Placement& place);
Padding ForReading(const Padding& padding);
// The side where reading starts: -1 for the left, 1 for the right.
float ReadingStart();
// For a picture drawn pointing right: onward, or, drawn pointing left, back.
void PointForReading(SceneObject& picture);

// Keeps its object's rectangle at a place, mirrored whenever the language reads from the right, for
// what outlives a change of language.
class ReadingPlace : public Component {
 public:
  explicit ReadingPlace(const Placement& place) : place(place) {}

  // As for a language read from the left.
  Placement place;

 protected:
  void OnCreate() override;

 private:
  void Follow();
};

}  // namespace Korrelo::Localization
