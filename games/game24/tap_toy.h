#pragma once

#include "games/game24/game24_controller.h"

namespace Korrelo::Lumeta {

struct AnimationSlots {
  std::string _slotName;
  std::string _attachmentName;

  const std::string& SlotName() const { return _slotName; }
  const std::string& AttachmentName() const { return _attachmentName; }
};

// The picture of a part on the bench. While it lies there, the part is missing from its toy.
class TapToy : public Component, public TapMechanics {
 public:
  Ref<Game24Controller> _game24Controller;
  Ref<Skeleton> _skeletonAnimation;
  // Where the toy shows this part.
  std::vector<AnimationSlots> _animationSlotsList;
  std::vector<Ref<SpriteRenderer>> _tappableSprite;

  void OnPointerDown(const PointerEvent&) override { Log::Info("Tap Toy down"); }
  void OnPointerUp(const PointerEvent& event) override;

  // On: the part leaves the bench and shows in the toy. Off: the toy is without it.
  void ChangeSlotStatus(bool turnOn);
  // Fades the pictures in.
  void HideDraggables();
  Routine EnableBusy();

 private:
  void OnStart() override;

  bool _isBusy = false;
};

}  // namespace Korrelo::Lumeta
