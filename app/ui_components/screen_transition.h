#pragma once

#include <optional>

#include "app/transition/scene_transition.h"
#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

// A fade over the whole screen that loads nothing: whoever hears OnFadeOut does the work behind
// it. It lies on a canvas with a child "Image", and lives for the whole run.
class ScreenTransition : public Component {
 public:
  // Made on first use.
  static ScreenTransition& Instance();
  // The screen is uncovered again without being asked.
  inline static bool AutoMode = true;
  // Raised when the screen is covered.
  inline static Event<> OnFadeOut;

  OriginColorToFade originColorToFade = OriginColorToFade::White;
  Color originColor;

  static void SetMode(bool automatic) { AutoMode = automatic; }
  // Each fades for half the duration and holds for the rest. Without a colour the cover is white.
  void ShowBlindsRoutine(float duration, std::optional<Color> color = {});
  void HideBlindsRoutine(float duration);
  // Whether the cover takes touches. Component::SetEnabled is another matter.
  void SetEnabled(bool enabled) { Overlay().raycastTarget = enabled; }
  void ForceToHide() { Overlay().Object().SetActive(false); }

 protected:
  void OnStart() override;

 private:
  Image& Overlay() const;
  Routine FadeIn(float duration, Color color);
  Routine FadeOut(float duration);
  Routine FadeTo(float alpha, float duration);

  inline static Ref<ScreenTransition> s_instance;
  bool _hasFaded = false;
};

}  // namespace Korrelo::Lumeta
