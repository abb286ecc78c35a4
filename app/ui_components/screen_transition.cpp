/*
 * Covers the screen with a coloured image and uncovers it again. ShowBlindsRoutine starts FadeIn,
 * which raises OnFadeOut under the full cover and, in AutoMode, starts FadeOut with the same
 * duration. Both go through FadeTo, so touches are held from the start of covering until the end
 * of uncovering.
 */
#include "app/ui_components/screen_transition.h"

#include "engine/input/modal_layer.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/build.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kOrder = 30000;

void BuildCanvas(SceneObject& object) {
  Image& image = AddPanel(MakeCanvas(object), "Image", kClear);
  image.raycastTarget = false;
  // The layer counts as up just while the cover takes touches, so SetEnabled drives both.
  object.Add<ModalLayer>().isUp = [cover = Ref(image)] { return cover && cover->raycastTarget; };
  object.Add<ScreenTransition>();
}

}  // namespace

ScreenTransition& ScreenTransition::Instance() {
  if (!s_instance) {
    SceneObject& object = Instantiate({"ScreenTransitionCanvas", BuildCanvas});
    object.SetName("[=ScreenTransition= Controller]");
    // Set here, not left to OnStart, so that a second call before the start finds this one.
    s_instance = object.Require<ScreenTransition>();
  }
  return *s_instance;
}

void ScreenTransition::OnStart() {
  s_instance = this;
  Object().Require<Canvas>().SetOrder(kOrder);
  Object().KeepAcrossScenes();
  // The fade that made it has chosen a colour already.
  if (_hasFaded) return;
  switch (originColorToFade) {
    case OriginColorToFade::Black: Overlay().SetColor(kBlack.WithAlpha(0)); break;
    case OriginColorToFade::White: Overlay().SetColor(kWhite.WithAlpha(0)); break;
    // A custom colour keeps its own alpha, so it can cover the screen before any fade.
    case OriginColorToFade::Custom: Overlay().SetColor(originColor); break;
  }
}

Image& ScreenTransition::Overlay() const {
  return Ref(Object().FindChild("Image"))->Require<Image>();
}

void ScreenTransition::ShowBlindsRoutine(float duration, std::optional<Color> color) {
  Run(FadeIn(duration, color.value_or(kWhite)));
}

void ScreenTransition::HideBlindsRoutine(float duration) { Run(FadeOut(duration)); }

Routine ScreenTransition::FadeIn(float duration, Color color) {
  _hasFaded = true;
  Overlay().SetColor(color.WithAlpha(0));
  co_await FadeTo(1, duration);
  OnFadeOut.Raise();
  if (AutoMode) HideBlindsRoutine(duration);
}

Routine ScreenTransition::FadeOut(float duration) {
  co_await FadeTo(0, duration);
  SetEnabled(false);
}

Routine ScreenTransition::FadeTo(float alpha, float duration) {
  SetEnabled(true);
  // With a duration of 1 the cover is opaque after 0.5 s and OnFadeOut comes at 1 s; in AutoMode
  // it is clear at 1.5 s and lets touches through at 2 s.
  co_await Tween::Fade(Overlay(), alpha, duration / 2);
  co_await Seconds(duration / 2);
}

}  // namespace Korrelo::Lumeta
