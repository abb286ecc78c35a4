/*
 * Assembles a game in which spawned items are dragged to slots. AddRunnerKit extends the common
 * kit with the managers and hints, answers the drop events with praise, Wonder or a sound, and
 * gives the spawner its sprites and item template. The template is only a recipe: an item exists
 * once something builds from it. The other functions help a scene lay out waiting places and
 * slots, and react to a filled slot.
 */
#include "gameplay/kit/runner_kit.h"

#include "app/sound/sfx_controller.h"

#include "gameplay/runner/game_manager.h"
#include "gameplay/runner/idle_hint.h"

namespace Korrelo::Lumeta {
namespace {

Template ItemTemplate(const RunnerOptions& options) {
  // Copies what it needs, since the options are only a reference here and the template outlives
  // this call.
  return {"Item", [reach = options.reach, hasShadow = options.hasShadows,
                   tune = options.tuneItem](SceneObject& object) {
            // Starts without a picture, which is assigned after tuneItem has run.
            object.Add<SpriteRenderer>(Sprite(), Order::kWaitingItem);
            object.Add<BoxCollider>().touchMargin = kItemTouchMargin;
            auto& item = object.Add<Draggable>();
            item.raycastRadius = reach;
            item.isRotationOnWrongSlot = true;
            item.draggableAnimationHandler.tapAnimation =
                DraggableAnimationHandler::TapAnimation::ScalePop;
            if (hasShadow) {
              // Order 9, just behind the waiting item at 10. The shadow shows only while the item
              // can be dragged and is not being dragged.
              AddGroundShadow(object, Order::kWaitingItem - 1, [item = Ref(item)] {
                return item && item->IsDraggable && !item->IsDragging();
              });
            }
            // Comes last, so that a game can override the settings made above. The check is needed
            // because calling an empty std::function throws.
            if (tune) tune(item);
          }};
}

}  // namespace

RunnerKit AddRunnerKit(Scene& scene, const RunnerOptions& options) {
  const GameKit kit = AddGameKit(scene, {options.backdrop});
  kit.root.Add<GameManager>();
  kit.root.Add<FPSLimiter>();
  auto& hints = kit.root.Add<Gameplay::HintManager>();
  hints.hintHand = kit.hand;
  // The hand sets off as it fades in, and must be seen before it has left its item.
  hints.hintSmoothFadeTime = 0.3f;

  // The event belongs to the class and not to one item, so this single subscription also covers
  // items that are spawned later.
  Draggable::CorrectSlotChosen.Subscribe(
      kit.root, [](Draggable&, Slot& slot) { Applaud(slot.Object().Position()); });
  // Only a drop on another place is a mistake. One on no place is the child's own play: the item
  // just goes home.
  Draggable::WrongSlotChosen.Subscribe(kit.root, [](Draggable& item, const Slot* slot) {
    // The slot is null when the item was let go over no place. An item that was not carried makes
    // no sound at all.
    if (slot) {
      Wonder();
    } else if (item.WasCarried()) {
      SFXController::PlaySFX(AudioClip(kHomewardSound));
    }
  });

  SceneObject& spawner = scene.AddObject("Spawner");
  spawner.Add<SpriteLoader>().GameSprites = options.items;
  spawner.Add<DraggableLoader>().GameDraggable = ItemTemplate(options);
  // Braces evaluate from left to right, so the PostActionManager is added to the root before the
  // TemplateLoader.
  return {kit, spawner, kit.root.Add<PostActionManager>(), kit.root.Add<TemplateLoader>()};
}

SceneObject& AddSpawnpoints(SceneObject& parent, std::initializer_list<Vec2> positions) {
  SceneObject& points = parent.AddChild("Spawnpoints");
  for (const Vec2& position : positions)
    points.AddChild("Spawnpoint", position).SetTag(kSpawnpointTag);
  return points;
}

void AddStickPoints(Slot& slot, std::initializer_list<Vec2> positions) {
  SceneObject& points = slot.Object().AddChild("StickPoints");
  for (const Vec2& position : positions) points.AddChild("StickPoint", position);
  BuildWhole([&] { slot.Object().Add<QueuedStickPointsSearcher>().stickPointsParent = points; });
}

void WhenFilled(Slot& slot, std::function<void(Draggable&)> action) {
  Draggable::CorrectSlotChosen.Subscribe(
      slot, [&slot, action = std::move(action)](Draggable& item, Slot& chosen) {
        // The event reports drops on other slots as well, so the slot is compared by address.
        // Holding it by reference is possible because the slot also owns the subscription.
        if (&chosen == &slot) action(item);
      });
}

}  // namespace Korrelo::Lumeta
