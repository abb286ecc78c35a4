#pragma once

#include <functional>
#include <string>

#include "engine/localization/localized_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

// Asks before the app is sent to the background. It lies on the panel that slides in. Requests
// that come while it slides are ignored.
class QuitGamePopup : public UiComponent {
 public:
  inline static Ref<QuitGamePopup> Instance;
  // What the accept button does; at first, QuitAsync.
  static std::function<void()> OnAcceptClickHandler;

  // From the end of the slide in to the end of the slide out.
  bool IsPopupShowed = false;

  Ref<Button> acceptButton;
  Ref<Button> declineButton;
  // Its object has a raycaster of its own.
  Ref<Image> blackout;
  float _hidePosition = -2000;
  Ref<LocalizedText> _titleLocalize;
  std::string _titleTerm;
  std::string _fontTerm;
  float _duration = 0.5f;
  float _blackOutFade = 0.5f;

  void ShowPopup();
  void HidePopup();
  void OnAcceptClick();
  // The app goes on running.
  static Task<> QuitAsync();

 protected:
  void OnCreate() override;

 private:
  void TogglePopup(bool shown);
  void Settle(bool shown);

  Ref<CanvasRaycaster> _graphicRaycaster;
  TweenHandle _tweenSequence;
};

// The whole pop-up, hidden, on a canvas of its own.
QuitGamePopup& AddQuitGamePopup(Scene& scene);

}  // namespace Korrelo::Lumeta
