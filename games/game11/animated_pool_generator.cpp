/*
 * Stages the opening, before any item is offered. InitializePool starts a routine that shows the
 * items at their slots, splits them into two groups and sends each group into its own shelf. An
 * item is hidden again when it lands, and the routine's last step has the spawner search for
 * draggables, so the spawner must not start by itself.
 */
#include "games/game11/animated_pool_generator.h"

#include <algorithm>

#include "app/sound/sfx_controller.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "gameplay/runner/object_spawner.h"

namespace Korrelo::Lumeta {
namespace {

// It dwindles to nothing on the way down, from a second after it set off.
void FlyInto(Draggable& draggable, Vec2 place) {
  constexpr float kHeight = 5.5f;
  constexpr float kFlightTime = 2.5f;
  // Must not exceed kFlightTime: the shrinking and fading are inserted at the difference, here 1
  // second in, and end with the landing.
  constexpr float kVanishTime = 1.5f;
  SceneObject& item = draggable.Object();
  draggable.SetTouchable(false);
  draggable.Run(
      Sequence()
          .Append(Tween::Jump(item, place, kHeight, 1, kFlightTime).Eased(Ease::OutQuad))
          .Insert(kFlightTime - kVanishTime, Tween::Scale(item, 0, kVanishTime))
          .Insert(kFlightTime - kVanishTime, Tween::Fade(draggable.Renderer(), 0, kVanishTime))
          .OnComplete([&draggable] {
            draggable.SetTouchable(true);
            // Unseen as it is, it could otherwise be dragged and hinted at before its turn.
            draggable.Object().SetActive(false);
          }));
}

}  // namespace

void AnimatedSinglePoolGenerator::InitializePool() {
  // The slots and the pool are both set up before the routine starts, as its first step goes
  // through both.
  _slots = FindAll<Slot>();
  SinglePoolGenerator::InitializePool();
  Run(AnimationRoutine());
}

// The first slot with the right name wins. An item that matches none is left as it was.
void AnimatedSinglePoolGenerator::ShowInPlace(Draggable& draggable) const {
  for (const auto& slot : _slots) {
    if (slot->slotName != draggable.correctSlotName) continue;
    draggable.Object().SetActive(true);
    draggable.Object().SetPosition(slot->Object().Position());
    return;
  }
}

Routine AnimatedSinglePoolGenerator::AnimationRoutine() {
  for (const auto& draggable : _draggablesList) ShowInPlace(*draggable);

  // An item may be picked twice, and is then sent twice.
  Group groups[] = {{}, _draggablesList};
  // Of eight items four are picked, with repeats possible. Picks of A, B, A and C leave five in
  // the second group, so every item is in at least one group.
  for (std::size_t i = 0; i < _draggablesList.size() / 2; ++i) {
    groups[0].push_back(Random::Pick(_draggablesList));
    std::erase(groups[1], groups[0].back());
  }

  for (std::size_t i = 0; i < std::size(groups); ++i) {
    SFXController::PlaySFX("group_moved");
    // The first group is done before the second starts. Fewer than two shelves would make at()
    // throw.
    co_await FlyRoutine(groups[i], tableController->Shelves().at(i));
    co_await Seconds(1);
  }
  ObjectSpawner::Instance->SearchDraggables();
}

// Both parameters are copies, so they last through the waits; the copied container still works the
// same door.
Routine AnimatedSinglePoolGenerator::FlyRoutine(Group group, TableContainer container) {
  container.Open();
  for (const auto& draggable : group) {
    FlyInto(*draggable, container.Transform().Position());
    co_await Seconds(0.3f);
  }
  // The last item set off 0.3 seconds earlier, so the door closes 2.05 seconds into its 2.5 second
  // flight. The caller's further second lets it land before the next group or the spawner starts.
  co_await Seconds(1.75f);
  container.Close();
}

}  // namespace Korrelo::Lumeta
