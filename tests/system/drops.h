// What the drop tests of every game share: which items are ready, where they belong, and the item
// that the hint's hand sets off from.

#pragma once

#include <algorithm>

#include "engine/physics/collider.h"
#include "gameplay/drag_drop/drag_and_drop_core.h"
#include "gameplay/runner/draggable.h"
#include "gameplay/targets/drop_target.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta::Drops {

using Places = std::vector<Ref<SceneObject>>;

inline DragAndDropCore* DragAndDrop() { return FindFirst<DragAndDropCore>(); }

// Any item that can be picked up now.
inline Places ReadyItems() {
  Places items;
  for (const auto& item : FindAll<Draggable>()) {
    if (item->IsDraggable) items.emplace_back(item->Object());
  }
  for (const auto& item : FindAll<CommonDraggableElement>()) {
    const auto* collider = item->Object().Get<Collider>();
    if (!item->IsInstalled() && collider && collider->IsEnabled() &&
        std::abs(item->Object().Position().y) < 5) {
      items.emplace_back(item->Object());
    }
  }
  return items;
}

// Every place that some item belongs to now.
inline Places AllPlaces() {
  Places places;
  for (const auto& slot : FindAll<Slot>()) places.emplace_back(slot->Object());
  if (auto* dragAndDrop = DragAndDrop())
    std::ranges::copy(dragAndDrop->slots, std::back_inserter(places));
  for (const auto& item : FindAll<CommonDraggableElement>()) {
    std::ranges::copy(item->slotObjects, std::back_inserter(places));
  }
  std::erase_if(places, [](const auto& place) { return !place->IsActive(); });
  std::ranges::sort(places, {}, [](const auto& place) { return place.Get(); });
  places.erase(std::ranges::unique(places).begin(), places.end());
  return places;
}

inline bool Belongs(SceneObject& item, SceneObject& place) {
  if (auto* draggable = item.Get<Draggable>()) {
    auto* slot = place.Get<Slot>();
    return slot && slot->IsCorrectSlot(draggable->correctSlotName);
  }
  return std::ranges::count(item.Require<CommonDraggableElement>().slotObjects, Ref(place)) > 0;
}

// A slot has taken it.
inline bool IsTaken(const Ref<SceneObject>& item) {
  if (!item) return true;
  if (const auto* element = item->Get<CommonDraggableElement>()) return element->IsInstalled();
  const auto* draggable = item->Get<Draggable>();
  return !draggable || draggable->IsAttached();
}

inline Rect PictureOf(const SceneObject& item) {
  if (const auto* sprite = item.Get<SpriteRenderer>()) return sprite->Bounds();
  return DrawnBody(item).value();
}

class DropTest : public AppTest {
 protected:
  // Held, an item may be larger than at rest. It is let go where it was, and is home again.
  Rect HeldPicture(SceneObject& item) {
    Press(item);
    Advance(300ms);
    const Rect held = PictureOf(item);
    Release();
    Advance(2s);
    return held;
  }

  // The item that the hint's hand sets off from, once the hand is seen: the game is ready for it.
  SceneObject* WaitForHintedItem() {
    bool wasHidden = false;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      const Ref<SceneObject> hand = FindObject("HintHand", Search::IncludeInactive);
      const auto* sprite = hand ? hand->GetInChildren<SpriteRenderer>() : nullptr;
      const float alpha = sprite && sprite->IsActiveAndEnabled() ? sprite->Alpha() : 0;
      wasHidden = wasHidden || alpha == 0;
      if (alpha > 0 && wasHidden) {
        const Vec2 from = hand->Position();
        Advance(1s);
        return NearestReadyItem(from);
      }
      Step();
    }
    return nullptr;
  }

  static SceneObject* NearestReadyItem(Vec2 point) {
    SceneObject* nearest = nullptr;
    for (const auto& item : ReadyItems()) {
      if (Distance(item->Position(), point) > 1.5f) continue;
      if (!nearest || Distance(item->Position(), point) < Distance(nearest->Position(), point)) {
        nearest = item.Get();
      }
    }
    return nearest;
  }
};

}  // namespace Korrelo::Lumeta::Drops
