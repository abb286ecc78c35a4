/*
 * Puts a part into its toy on a tap. At start the toy goes without the part and the part's sprites
 * fade in; a release the stage allows then reports the part to the game controller, whose callback
 * fills the slots.
 */
#include "games/game24/tap_toy.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kBusyDuration = 1;
constexpr float kFadeInDuration = 0.5f;

}  // namespace

void TapToy::OnStart() {
  ChangeSlotStatus(false);
  HideDraggables();
}

void TapToy::OnPointerUp(const PointerEvent&) {
  const BaseSkeletonGame* stage = _game24Controller->SkeletonGame();
  // The stage may be null, so it is tested before Clickable() is asked.
  if (_isBusy || !stage || !stage->Clickable()) return;
  Run(EnableBusy());
  _game24Controller->ListeningTapEvents(Object().Name(), Object(),
                                        [self = Ref(*this)] { self->ChangeSlotStatus(true); });
}

Routine TapToy::EnableBusy() {
  _isBusy = true;
  co_await Seconds(kBusyDuration);
  _isBusy = false;
}

void TapToy::ChangeSlotStatus(bool turnOn) {
  if (turnOn) {
    for (const auto& sprite : _tappableSprite) sprite->Object().SetActive(false);
  }
  // The slots follow the status both ways, while the sprites are switched off above and not
  // brought back here.
  for (const AnimationSlots& slot : _animationSlotsList) {
    _skeletonAnimation->SetAttachment(slot.SlotName(), turnOn ? slot.AttachmentName() : "");
  }
}

void TapToy::HideDraggables() {
  for (const auto& sprite : _tappableSprite) Run(Tween::Fade(*sprite, 1, kFadeInDuration));
}

}  // namespace Korrelo::Lumeta
