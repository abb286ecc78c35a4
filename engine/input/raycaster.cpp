/*
 * Finds what lies under a screen point by asking each enabled raycaster and merging the answers
 * into one list, topmost first. Enabling and disabling a raycaster keeps up the roster that
 * CastAll walks. The cut to the topmost modal layer comes last, so a subclass's Cast need know
 * nothing of layers.
 */
#include "engine/input/raycaster.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/input/modal_layer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Korrelo {
namespace {

DrawOrder OrderOf(SceneObject& object) {
  if (const auto* drawable = object.GetInChildren<Drawable>()) return drawable->GetDrawOrder();
  return {.depth = object.Depth(), .serial = object.Serial()};
}

// One rule for every blocker: what lies outside the layer that is up is not there at all.
std::vector<Hit> KeepToTheTopLayer(std::vector<Hit> hits, Vec2 worldPoint) {
  const ModalLayer* layer = ModalLayer::Top();
  if (!layer) return hits;
  std::erase_if(hits, [layer](const Hit& hit) { return !hit.object->IsWithin(layer->Object()); });
  // Keeps the list from being empty while a layer is up. No raycaster found this hit, so that
  // field is left unset.
  if (hits.empty()) hits.push_back({.object = layer->Object(), .worldPosition = worldPoint});
  return hits;
}

}  // namespace

std::vector<Hit> Raycaster::CastAll(Vec2 screenPoint) {
  const Vec2 worldPoint = Camera::MainView().Inverse().Apply(screenPoint);
  std::vector<Hit> hits;
  for (Raycaster* raycaster : Roster<Raycaster>::All()) {
    std::vector<Hit> found;
    raycaster->Cast(screenPoint, found);
    for (Hit& hit : found) {
      hit.raycaster = raycaster;
      hit.worldPosition = worldPoint;
      // Goes in before the first hit that is strictly lower, so equals keep the order in which
      // they were appended: a 3 put into 5, 3, 1 lands after the old 3.
      const auto isBelow = [&hit](const Hit& other) { return other.order < hit.order; };
      hits.insert(std::ranges::find_if(hits, isBelow), hit);
    }
  }
  return KeepToTheTopLayer(std::move(hits), worldPoint);
}

void Raycaster::OnEnable() { Roster<Raycaster>::Add(*this); }
void Raycaster::OnDisable() { Roster<Raycaster>::Remove(*this); }

void ColliderRaycaster::Cast(Vec2 screenPoint, std::vector<Hit>& hits) {
  const auto* camera = Object().Get<Camera>();
  if (!camera) return;
  const Vec2 point = camera->ScreenToWorld(screenPoint);

  struct Found {
    SceneObject* object;
    DrawOrder order;
    float miss;
  };
  std::vector<Found> found;
  for (Collider* collider : Collider::All()) {
    const float miss = collider->DistanceTo(point);
    // A miss exactly as large as the margin still counts.
    if (miss > collider->touchMargin) continue;
    found.push_back({&collider->Object(), OrderOf(collider->Object()), miss});
  }

  // Among equals the nearer wins before the one drawn last, so that no item's margin covers its
  // neighbour.
  std::ranges::sort(found, [](const Found& a, const Found& b) {
    return a.miss != b.miss ? a.miss < b.miss : a.order.serial > b.order.serial;
  });
  for (Found& each : found) {
    // Without the serial, hits that differ in nothing else compare equal, and CastAll keeps the
    // order sorted here. Left in, it would override the nearer miss.
    each.order.serial = 0;
    hits.push_back({.object = each.object, .order = each.order});
  }
}

}  // namespace Korrelo
