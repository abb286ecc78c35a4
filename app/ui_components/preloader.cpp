/*
 * Shows a spinner over a panel until Hide is called, by a caller or by the timer that Show starts.
 * The end of the background's fade switches the object off.
 */
#include "app/ui_components/preloader.h"

#include "app/palette/palette.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void Preloader::Show() {
  constexpr float kLongestWait = 10;
  for (Image* image : {&Circle(), &Background()}) {
    // An earlier fade must not go on pulling down the alpha set next.
    KillTweens(*image);
    image->SetAlpha(1);
  }
  Object().SetActive(true);
  Rotate();
  Run(Tween::After(kLongestWait, [this] { Hide(); }));
}

void Preloader::Rotate() {
  KillTweens(*_circle);
  // A full turn ends at the angle it began at, so the loop shows no jump.
  Run(Tween::RotateLocal(*_circle, -360, _speed).Relative().Eased(Ease::Linear).Looped(kForever));
}

void Preloader::Hide() {
  constexpr float kFadeSeconds = 0.3f;
  // The timer from Show may fire after the object has been hidden.
  if (!Object().IsActive()) return;
  Run(Tween::Fade(Circle(), 0, kFadeSeconds).Eased(Ease::InSine));
  Run(Tween::Fade(Background(), 0, kFadeSeconds).Eased(Ease::InSine).OnComplete([this] {
    Object().SetActive(false);
  }));
  KillTweens(*_circle);
}

Preloader& AddPreloader(UiParent parent) {
  SceneObject& object = AddPanel(parent, "Preloader", Palette::kCream).Object();
  object.SetActive(false);
  auto& preloader = object.Add<Preloader>();
  preloader._circle = AddImage(object, "Circle", "ui/spinner").Object();
  return preloader;
}

}  // namespace Korrelo::Lumeta
