#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace Korrelo::Lumeta {

// The hand that shows a move. It plays one animation at a time and drops requests meanwhile; an
// animation goes on unseen when the hand is deactivated. Without a hand the calls do nothing.
class HintController : public Component {
 public:
  // A place for the hand: a point, or wherever an object is when the hand sets off for it.
  class Stop {
   public:
    Stop(Vec2 point) : _point(point) {}
    Stop(SceneObject& object) : _object(object), _point(object.Position()) {}
    Vec2 Position() const { return _object ? _object->Position() : _point; }

   private:
    Ref<SceneObject> _object;
    Vec2 _point;
  };

  inline static Ref<HintController> Instance;

  // That of its own object when empty. A press scales the object that carries it.
  Ref<SpriteRenderer> hintSpriteRenderer;

  static void ShowHint(Stop from, Stop to, float showHideDuration, float moveDuration);
  static void ShowHintInOnePoinWitoutMoving(Vec2 point);
  static void ShowHintInTwoPoinWitoutMoving(Vec2 first, Vec2 second);
  static void ShowHintZigZag(Stop from, Stop first, Stop second, Stop final, float showHideDuration,
                             float moveDuration);
  static void HideHint();

 protected:
  void OnCreate() override;

 private:
  // The hand appears and presses at the first stop, slides through the others, and lets go.
  struct Gesture {
    std::vector<Stop> stops;
    float stepDuration;
    float slideDuration = 0;
  };

  static void Show(std::vector<Gesture> gestures);
  Task<> Perform(std::vector<Gesture> gestures);

  bool _isBusy = false;
};

}  // namespace Korrelo::Lumeta
