#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input_source.h"

namespace Korrelo {
class Collider;
class EventSystem;
}  // namespace Korrelo

namespace Korrelo::RecentTouchOnlyInput {

// Picks the one finger that plays: the one that landed last. A toddler rests a palm on the screen,
// or grabs with the other hand.
class RecentTouchOnlyInput : public InputSource {
 public:
  std::optional<Touch> GetTouchByFingerId(int fingerId) const;
  std::optional<Touch> MostRecentTouch() const;

  // Lets the fingers that landed in this frame take over.
  virtual void ProcessTouches();
  // Drops the finger followed so far, and follows this one.
  void TouchCancel(const Touch& touch);
  bool IsTouchOnRaycast(const Touch& touch) const;

  // Raised with the finger that is dropped.
  Event<Touch> OnTouchCancel;
  // A new finger takes over only when it lands on something touchable.
  bool _cancelTouchIfNextInteractable = false;

 protected:
  void OnCreate() override;

 private:
  Ref<EventSystem> _eventSystem;
  int _mostRecentTouchFingerId = -1;
};

}  // namespace Korrelo::RecentTouchOnlyInput

namespace KRUtils::RecentTouchWithExtension {

// A finger that lands on one of the colliders does not take over.
class RecentTouchWithExceptions : public Korrelo::RecentTouchOnlyInput::RecentTouchOnlyInput {
 public:
  using Colliders = std::vector<Korrelo::Ref<Korrelo::Collider>>;

  void UpdateExceptionList(Colliders colliders);
  bool IsTouchOnException(const Korrelo::Touch& touch) const;
  void ProcessTouches() override;

  Colliders _exceptionColliders;
};

}  // namespace KRUtils::RecentTouchWithExtension
