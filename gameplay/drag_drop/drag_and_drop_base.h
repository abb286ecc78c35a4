#pragma once

#include "gameplay/drag_drop/drag_and_drop_core.h"

namespace Korrelo::Lumeta {

// The toolkit's form. Its reaches grow with the slot's picture, and a drop area is the box collider
// of the slot.
class DragAndDropBase : public DragAndDropCore {
 public:
  void CheckForInstallationWhenMouseRelease(Item& item, const Slots& allSlots) final;
  // At the same depth, too.
  static bool IsInsideColliderBounds(const SceneObject& dropArea, const SceneObject& object);

 private:
  bool IsInside(const SceneObject& dropArea, const SceneObject& object) const final;
  float AutoInstallReach(const SceneObject& slot) const final;
  float ReleaseReach(const SceneObject& slot) const final;
};

// The games' form. A release is judged by the nearest slot, within one fixed distance, and a drop
// area is as large as the slot's scale says.
class CustomDragAndDropBase : public DragAndDropCore {
 public:
  void CheckForInstallationWhenMouseRelease(Item& item, const Slots& allSlots) final;
  static bool IsInsideDropArea(const SceneObject& dropArea, const SceneObject& object);

 private:
  bool IsInside(const SceneObject& dropArea, const SceneObject& object) const final;
  float AutoInstallReach(const SceneObject& slot) const final;
  float ReleaseReach(const SceneObject& slot) const final;
};

}  // namespace Korrelo::Lumeta
