/*
 * Holds the rules for where a released item counts as dropped and how near a slot it has to be.
 * The base class judges either by the closest slot or by the drop area under the item, as the
 * settings say. The custom variant always judges by the closest slot and replaces the area test
 * and both reaches with its own measures.
 */
#include "gameplay/drag_drop/drag_and_drop_base.h"

#include "engine/physics/collider.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// A slot that shows nothing has no size.
float DrawnDiagonal(const SceneObject& slot) {
  // Measured corner to corner: a slot drawn 3 by 4 gives 5.
  const auto* drawable = slot.Get<Drawable>();
  return drawable ? Length(drawable->Bounds().Size()) : 0;
}

}  // namespace

void DragAndDropBase::CheckForInstallationWhenMouseRelease(Item& item, const Slots& allSlots) {
  if (_settings.dropType == DropType::SlotObjects) {
    JudgeByClosestSlot(item, allSlots);
  } else if (SceneObject* area = GetCollidedDropArea(item.Object(), allSlots)) {
    JudgeDropOn(item, *area);
  } else {
    Log::Info(
        "COLLIDED DROP AREA IS NULL OR NOT FOUND, BUT IF YOU RELEASED IN DROP ZONE MAKE SURE THAT "
        "global position z VALUE OF DRAGGABLE ITEMS AND SLOTS ARE THE SAME");
    // A drop outside every area isn't judged at all; the item is sent back.
    ReturnFromNowhere(item);
  }
}

bool DragAndDropBase::IsInsideColliderBounds(const SceneObject& dropArea,
                                             const SceneObject& object) {
  // Tests the item's position, not its outline, and the depths must be exactly equal.
  return dropArea.Require<BoxCollider>().Bounds().Contains(object.Position()) &&
         dropArea.Depth() == object.Depth();
}

bool DragAndDropBase::IsInside(const SceneObject& dropArea, const SceneObject& object) const {
  return IsInsideColliderBounds(dropArea, object);
}

float DragAndDropBase::AutoInstallReach(const SceneObject& slot) const {
  // Half the diagonal is the distance from centre to corner, 2.5 for a slot of 3 by 4. Drop areas
  // are measured by their collider instead, which they must have.
  if (_settings.dropType == DropType::SlotObjects) return DrawnDiagonal(slot) / 2;
  return Length(slot.Require<BoxCollider>().Bounds().Size()) / 2;
}

float DragAndDropBase::ReleaseReach(const SceneObject& slot) const {
  // A slot of 3 by 4 with a factor of 2 reaches 2.5 * 2 = 5; one that draws nothing reaches 0.
  return DrawnDiagonal(slot) / 2 * _settings.onMouseReleaseFactor;
}

void CustomDragAndDropBase::CheckForInstallationWhenMouseRelease(Item& item,
                                                                 const Slots& allSlots) {
  JudgeByClosestSlot(item, allSlots);
}

bool CustomDragAndDropBase::IsInsideDropArea(const SceneObject& dropArea,
                                             const SceneObject& object) {
  // The area's position and scale serve as its rectangle, so it needs no collider, and depth plays
  // no part.
  return Rect::Around(dropArea.Position(), dropArea.Scale()).Contains(object.Position());
}

bool CustomDragAndDropBase::IsInside(const SceneObject& dropArea, const SceneObject& object) const {
  return IsInsideDropArea(dropArea, object);
}

float CustomDragAndDropBase::AutoInstallReach(const SceneObject& slot) const {
  // The whole diagonal, twice what the base class allows for a drawn slot.
  return DrawnDiagonal(slot);
}

float CustomDragAndDropBase::ReleaseReach(const SceneObject&) const {
  // Here the factor is itself the distance, the same for every slot whatever its size.
  return _settings.onMouseReleaseFactor;
}

}  // namespace Korrelo::Lumeta
