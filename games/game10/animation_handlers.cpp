/*
 * Plays the scene that follows a correct drop as a chain of awaited tweens. Play reads the shared
 * duration and runs the handler's own Animate on the handler, so the scene lives and dies with the
 * slot's object. Most scenes first make the item fade out on a jump, then swap a sprite. The
 * caller waits four seconds before it moves on, so each scene has to fit within that.
 */
#include "games/game10/animation_handlers.h"

#include "app/sound/sfx_controller.h"
#include "gameplay/runner/resources_getter.h"

namespace Korrelo::Lumeta {
namespace {

// Lower than the 2 that the scene gives the objects' pictures, so the item is drawn behind them.
constexpr int kOrderInsideObject = 1;

Tween JumpTo(Draggable& item, Vec2 place, float time, float height = 1) {
  return Tween::Jump(item.Object(), place, height, 1, time).Eased(Ease::InSine);
}

// The fade is joined to the jump and lasts as long, so the item is fully transparent just as it
// lands.
Tween VanishInto(const Slot& slot, Draggable& item, float time) {
  return Sequence()
      .Append(JumpTo(item, slot.Object().Position(), time))
      .Join(Tween::Fade(item.Renderer(), 0, time));
}

}  // namespace

void AnimationHandler::Play(Draggable& draggable, Slot& slot) {
  Run(Animate(draggable, slot, ResourcesGetter::GetCurrentGamePropertyValue("AnimationTime")));
}

Routine BracketAnimationHandler::Animate(Ref<Draggable> item, Ref<Slot> slot, float time) {
  SFXController::PlaySFX(sfxToPlay);
  co_await VanishInto(*slot, *item, time);
  // The sprite and the order change while alpha is still 0, so neither is seen; alpha has to come
  // back last.
  item->Renderer().SetSprite(newDraggableSprite);
  item->Renderer().SetOrder(kOrderInsideObject);
  item->Renderer().SetAlpha(1);
  co_await Tween::Move(item->Object(), slot->Object().Position() + Vec2(0, 1.5f), time);
}

Routine SlotSpriteAnimationHandler::Animate(Ref<Draggable> item, Ref<Slot> slot, float time) {
  co_await VanishInto(*slot, *item, time);
  slot->Object().Require<SpriteRenderer>().SetSprite(newSlotSprite);
  SFXController::PlaySFX(sfxToPlay);
}

Routine KettleAnimationHandler::Animate(Ref<Draggable> item, Ref<Slot> slot, float time) {
  SFXController::PlaySFX(sfxToPlay);
  // The slot itself moves and tips below, and would carry the cup along if the cup were still its
  // child.
  item->Object().SetParent(nullptr);
  const Vec2 cup = cupJumpPoint->Position();
  // The three steps run in turn and take 2.65 times `time`, plus the second of pouring: with a
  // `time` of 1 that is 3.65 seconds, just inside the caller's four.
  co_await Sequence()
      .Append(JumpTo(*item, cup, time))
      .Append(Tween::Move(slot->Object(), cup + Vec2(-4.3f, 3), time).Eased(Ease::InSine))
      .Append(Tween::Rotate(slot->Object(), -45, 0.65f * time).Eased(Ease::InSine));
  teaParticleSystem->Play();
  co_await Seconds(1);
  item->Object().SetParent(slot->GetNextStickPoint(*item));
  item->Renderer().SetSprite(newDraggableSprite);
}

Routine VaseAnimationHandler::Animate(Ref<Draggable> item, Ref<Slot> slot, float time) {
  const Vec2 vase = slot->Object().Position();
  co_await JumpTo(*item, vase + Vec2(0, 2.75f), time, /*height=*/1.5f);
  SFXController::PlaySFX("flower-jump");
  // Changed at the top of the jump, clear of the vase, so that the slide down from 2.75 to 2
  // passes behind its picture.
  item->Renderer().SetOrder(kOrderInsideObject);
  co_await Tween::Move(item->Object(), vase + Vec2(0, 2), time / 2).Eased(Ease::Linear);
  item->Renderer().SetSprite(newDraggableSprite);
  SFXController::PlaySFX(sfxToPlay);
}

}  // namespace Korrelo::Lumeta
