/*
 * Shows a placed item on the bear by setting skeleton attachments after a delay, then reports it
 * to the game after a second wait. The current iteration decides which slots change.
 */
#include "games/game27/animation_slot_enabler.h"

#include "games/game27/game27.h"

namespace Korrelo::Lumeta {

void AnimationSlotEnabler::EnableSlot() {
  // Any other count falls through: nothing is shown and nothing is counted.
  switch (_game27Controller->GetIterationCount()) {
    case Game27::kHats: return EnableHat();
    case Game27::kDucks: return EnableDuck();
    case Game27::kSponges: return EnableSponge();
    case Game27::kTowels: return EnableTowel();
  }
}

void AnimationSlotEnabler::EnableHat() {
  _audioController->PlayHatSound();
  Run(EnableSlot("hat", "hat", _delay, /*callCompletionCheck=*/true));
}

void AnimationSlotEnabler::EnableDuck() {
  Run(EnableSlot("duck", "duck", _delay, /*callCompletionCheck=*/true));
}

void AnimationSlotEnabler::EnableSponge() {
  Run(EnableSlot("sponge", "sponge", _delay, /*callCompletionCheck=*/true));
}

void AnimationSlotEnabler::EnableTowel() {
  // The towel changes four slots side by side. This call alone asks for the completion check, so
  // one towel counts as one step.
  Run(EnableSlot("towel-top", "towel-top", _delay, /*callCompletionCheck=*/true));
  Run(EnableSlot("arm-R-towel-btm", "arm-R-towel-btm", _delay, /*callCompletionCheck=*/false));
  // Only the paws stick out.
  Run(EnableSlot("arm-L", "", _delay, /*callCompletionCheck=*/false));
  Run(EnableSlot("arm-R", "", _delay, /*callCompletionCheck=*/false));
}

// The strings are taken by value because the routine still needs them after its first wait, when
// the caller's temporaries are gone.
Routine AnimationSlotEnabler::EnableSlot(std::string slotName, std::string attachmentName,
                                         float delay, bool callCompletionCheck) {
  co_await Seconds(delay);
  _skeletonAnimation->SetAttachment(slotName, attachmentName);
  co_await Seconds(_innerItemsFadeDuration);
  if (callCompletionCheck) _game27Controller->CheckForComplete();
}

}  // namespace Korrelo::Lumeta
