#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

class Draggable;

// Beside a slot, gives each arriving item a point of its own. Its own object is the last resort.
class StickPointsSearcher : public Component {
 public:
  // Its own object when empty.
  Ref<SceneObject> stickPointsParent;

  virtual SceneObject& GetNextStickPoint(const Draggable& draggable) = 0;

 protected:
  void OnCreate() override;
};

// The children of `stickPointsParent`, each once, in their order.
class QueuedStickPointsSearcher final : public StickPointsSearcher {
 public:
  SceneObject& GetNextStickPoint(const Draggable& draggable) override;

 private:
  void OnCreate() override;

  std::deque<Ref<SceneObject>> _stickPoints;
};

struct UniqueStickPoint {
  int id = 0;
  Ref<SceneObject> parent;
};

// The point whose id is the number in the name of the item's sprite.
class UniqueStickPointsSearcher final : public StickPointsSearcher {
 public:
  std::vector<UniqueStickPoint> stickPoints;

  SceneObject& GetNextStickPoint(const Draggable& draggable) override;
};

// A place that items of games 1 to 15 are dropped on. It takes those that bear its name.
class Slot : public Component {
 public:
  explicit Slot(std::string name = {}) : slotName(std::move(name)) {}

  std::string slotName;

  // The first active one of exactly that name, or null.
  static Slot* Named(std::string_view name);

  const std::string& SlotName() const { return slotName; }
  void SetSlotName(std::string name) { slotName = std::move(name); }
  // In any letter case.
  bool IsCorrectSlot(std::string_view name) const;
  SceneObject& GetNextStickPoint(const Draggable& draggable) const;
};

}  // namespace Korrelo::Lumeta
