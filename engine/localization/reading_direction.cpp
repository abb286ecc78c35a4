/*
 * Turns left-to-right placements, paddings and pictures around when the current language reads
 * from the right.
 */
#include "engine/localization/reading_direction.h"

#include "engine/localization/localization.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo::Localization {

Placement ForReading(const Placement& place) { return IsRightToLeft() ? Mirrored(place) : place; }

Padding ForReading(const Padding& padding) { return IsRightToLeft() ? Mirrored(padding) : padding; }

float ReadingStart() { return IsRightToLeft() ? 1 : -1; }

void PointForReading(SceneObject& picture) {
  // Multiplies the scale that the picture has, so a second call in a right-to-left language turns
  // it back.
  picture.SetScale(picture.Scale() * Vec2(-ReadingStart(), 1));
}

void ReadingPlace::OnCreate() {
  // Placed at once, since Localized is raised only on a later change.
  Follow();
  Localized().Subscribe(*this, [this] { Follow(); });
}

void ReadingPlace::Follow() { Object().Require<UiRect>().SetPlacement(ForReading(place)); }

}  // namespace Korrelo::Localization
