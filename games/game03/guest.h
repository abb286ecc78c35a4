#pragma once

#include "engine/skeleton/skeleton.h"
#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta::Game03 {

// Acts out what happens at a guest's slot, and takes no part in the rules. As a gift fades away,
// its likeness in the guest's rig takes over: to be worn, eaten or unwrapped.
class Guest final : public Component {
 public:
  Ref<Slot> slot;
  // Shows the gift that is on offer where it will land.
  Ref<SpriteRenderer> outline;

  void Celebrate() { Act("final", "fun"); }

 private:
  void OnCreate() override;
  void ShowWish();
  Routine Receive(int gift, float secondsToArrive);
  void Act(std::string_view animation, std::string_view thenLoop = "idle");
};

}  // namespace Korrelo::Lumeta::Game03
