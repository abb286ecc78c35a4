// What the drop tests of every game share: which items are ready, where they belong, the item that
// the hint's hand sets off from, and how a held item is carried round its own places.

#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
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

// For a place that draws nothing: how near to it a drop counts.
inline float Reach(SceneObject& item) {
  if (auto* draggable = item.Get<Draggable>()) return draggable->raycastRadius;
  return DragAndDrop()->_settings.onMouseReleaseFactor;
}

// Where the centre of the item's picture, of this size, lets the picture touch the place, or come
// near enough to fly in while held.
inline Rect TouchingZone(SceneObject& item, const SceneObject& place, Vec2 size) {
  const Vec2 half = size / 2.0f + 0.1f;
  if (const std::optional<Rect> body = TargetBody(place))
    return {body->min - half, body->max + half};
  return Rect::Around(place.Position(), Vec2(2 * std::max(1.5f, Reach(item))));
}

inline bool Crosses(Vec2 from, Vec2 to, const Rect& zone) {
  const int steps = std::max(1, static_cast<int>(Distance(from, to) / 0.05f));
  for (int step = 0; step <= steps; ++step) {
    if (zone.Contains(Lerp(from, to, static_cast<float>(step) / steps))) return true;
  }
  return false;
}

// The shortest way from one point to another that passes round the zones, by their corners, and
// keeps within `allowed`; straight when there is none. A zone that holds either end cannot be
// avoided and is passed through.
inline std::vector<Vec2> RouteAround(Vec2 from, Vec2 to, const std::vector<Rect>& zones,
                                     const Rect& allowed) {
  std::vector<Rect> blocking;
  for (const Rect& zone : zones) {
    if (!zone.Contains(from) && !zone.Contains(to)) blocking.push_back(zone);
  }
  const auto isClear = [&](const std::vector<Vec2>& route) {
    Vec2 at = from;
    for (const Vec2& point : route) {
      if (!allowed.Contains(point)) return false;
      for (const Rect& zone : blocking) {
        if (Crosses(at, point, zone)) return false;
      }
      at = point;
    }
    return true;
  };
  const auto length = [&](const std::vector<Vec2>& route) {
    float total = 0;
    Vec2 at = from;
    for (const Vec2& point : route) total += Distance(at, std::exchange(at, point));
    return total;
  };
  std::vector<std::vector<Vec2>> routes{{to}};
  for (const Rect& zone : blocking) {
    const Rect round = zone.Grown(0.1f);
    const Vec2 corners[] = {
        round.min, {round.max.x, round.min.y}, round.max, {round.min.x, round.max.y}};
    for (int corner = 0; corner < 4; ++corner) {
      routes.push_back({corners[corner], to});
      routes.push_back({corners[corner], corners[(corner + 1) % 4], to});
      routes.push_back({corners[corner], corners[(corner + 3) % 4], to});
    }
  }
  std::optional<std::vector<Vec2>> best;
  for (const auto& route : routes) {
    if (isClear(route) && (!best || length(route) < length(*best))) best = route;
  }
  return best.value_or(std::vector<Vec2>{to});
}

inline Rect PictureOf(const SceneObject& item) {
  if (const auto* sprite = item.Get<SpriteRenderer>()) return sprite->Bounds();
  return DrawnBody(item).value();
}

class DropTest : public AppTest {
 protected:
  // Held, an item may be larger than at rest. It is let go where no place answers, and is home
  // again.
  Rect HeldPicture(SceneObject& item) {
    Hold(item);
    Advance(300ms);
    const Rect held = PictureOf(item);
    const Places places = AllPlaces();
    const auto touchesAny = [&](Vec2 centre) {
      const Rect picture = Rect::Around(centre, held.Size()).Grown(0.1f);
      return std::ranges::any_of(places, [&](const Ref<SceneObject>& place) {
        return Touching(picture, *place, Reach(item) + 0.1f).has_value();
      });
    };
    // A waiting item may touch its own place, which would take it if it were let go there.
    if (touchesAny(held.Center())) {
      const Rect view = Camera::Main()->ViewBounds().Grown(-1);
      std::optional<Vec2> clear;
      for (float x = view.min.x; x <= view.max.x; x += 0.25f) {
        for (float y = view.min.y; y <= view.max.y; y += 0.25f) {
          const Vec2 point(x, y);
          if (Distance(point, held.Center()) > 1.5f && !touchesAny(point) &&
              (!clear || Distance(point, held.Center()) < Distance(*clear, held.Center()))) {
            clear = point;
          }
        }
      }
      if (clear) CarryPictureTo(item, *clear);
    }
    Release();
    Advance(2s);
    return held;
  }

  // Presses the item where it is, so that the finger's place is known.
  void Hold(SceneObject& item) {
    Press(item);
    _finger = item.Position();
    SlideTo(_finger, 0, 0ms);
  }

  Vec2 Finger() const { return _finger; }

  // Carries the held item, round its own places, until its picture is centred at `point`. The
  // finger stays on the screen.
  void CarryPictureTo(SceneObject& item, Vec2 point) {
    const Rect picture = PictureOf(item);
    const Vec2 fromFinger = picture.Center() - _finger;
    std::vector<Rect> zones;
    for (const auto& place : AllPlaces()) {
      if (Belongs(item, *place)) zones.push_back(TouchingZone(item, *place, picture.Size()));
    }
    const Rect view = Camera::Main()->ViewBounds().Grown(-0.3f);
    const Rect allowed{view.min + fromFinger, view.max + fromFinger};
    for (const Vec2& stop : RouteAround(picture.Center(), point, zones, allowed)) {
      _finger = Vec2(std::clamp(stop.x - fromFinger.x, view.min.x, view.max.x),
                     std::clamp(stop.y - fromFinger.y, view.min.y, view.max.y));
      SlideTo(_finger);
    }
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

 private:
  // In the world.
  Vec2 _finger{};
};

}  // namespace Korrelo::Lumeta::Drops
