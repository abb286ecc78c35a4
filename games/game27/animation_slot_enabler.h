#pragma once

#include <string>

#include "engine/skeleton/skeleton.h"
#include "games/game27/audio_controller.h"

namespace Korrelo::Lumeta {

class Game27Controller;

// Makes a placed item part of its bear's skeleton, and then has it counted.
class AnimationSlotEnabler : public Component {
 public:
  Ref<Skeleton> _skeletonAnimation;
  Ref<Game27Controller> _game27Controller;
  // Seconds until the bear has the item, and from then until it counts.
  float _delay = 0;
  float _innerItemsFadeDuration = 0;
  Ref<Game27::AudioController> _audioController;

  // As the item of the current iteration.
  void EnableSlot();
  void EnableHat();
  void EnableDuck();
  void EnableSponge();
  void EnableTowel();
  // An empty attachment clears the slot.
  Routine EnableSlot(std::string slotName, std::string attachmentName, float delay,
                     bool callCompletionCheck);
};

}  // namespace Korrelo::Lumeta
