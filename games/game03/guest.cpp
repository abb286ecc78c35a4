/*
 * Turns the runner's events into a guest's acting. A spawn shows the outline of the matching item,
 * a right drop plays the gift and then a reaction, and a wrong one plays "wrong". Act starts an
 * animation and queues the loop that follows it.
 */
#include "games/game03/guest.h"

#include "app/sound/sfx_controller.h"
#include "engine/scene/find.h"
#include "gameplay/runner/object_spawner.h"
#include "games/game03/gifts.h"

namespace Korrelo::Lumeta::Game03 {

void Guest::OnCreate() {
  ObjectSpawner::ObjectsSpawned.Subscribe(*this, [this] { ShowWish(); });
  Draggable::CorrectSlotChosen.Subscribe(*this, [this](Draggable& item, Slot& chosen) {
    // UniquePointId serves as the gift's index in kGifts, since the scene numbers the seat's
    // points in that order.
    if (&chosen == slot.Get()) Run(Receive(item.UniquePointId, item.MoveAnimationTime()));
  });
  Draggable::WrongSlotChosen.Subscribe(*this, [this](Draggable&, const Slot* chosen) {
    if (chosen == slot.Get()) Act("wrong");
  });
}

void Guest::ShowWish() {
  for (const auto& item : FindAll<Draggable>()) {
    if (item->IsAttached() || !slot->IsCorrectSlot(item->CorrectSlotName())) continue;
    outline->SetSprite(item->Renderer().GetSprite().WithLook(Look::Outline));
    outline->Object().SetPosition(slot->GetNextStickPoint(*item).Position());
    Run(Tween::Fade(*outline, 1, 0.3f));
  }
}

// `gift` must lie within kGifts, as `at` throws otherwise. The cake, 1, plays on track 2, and no
// gift uses track 0.
Routine Guest::Receive(int gift, float secondsToArrive) {
  // The gifts' animations keep still for this long, while the item fades.
  constexpr float kStillSeconds = 0.45f;
  co_await Seconds(secondsToArrive);
  outline->SetAlpha(0);
  // Each on a track of its own, where its last pose stays.
  Object().Require<Skeleton>().Play(kGifts.at(gift).name, /*loop=*/false, /*track=*/gift + 1);
  co_await Seconds(kStillSeconds);
  SFXController::PlaySFX(kGifts.at(gift).name);
  Act(kGifts.at(gift).reaction);
}

void Guest::Act(std::string_view animation, std::string_view thenLoop) {
  auto& skeleton = Object().Require<Skeleton>();
  skeleton.Play(animation);
  skeleton.Queue(thenLoop, /*loop=*/true);
}

}  // namespace Korrelo::Lumeta::Game03
