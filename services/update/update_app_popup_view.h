/*
 * Declares what the pop-up service needs of a view, and the concrete view whose parts the layout
 * builder fills in. The interface keeps the service free of buttons and canvases: it sets type and
 * terms, awaits the fades and listens to three click events.
 */
#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/update/update_app_data.h"

namespace Korrelo {
class Button;
class CanvasGroup;
class LocalizedText;
class Text;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

class BaseUpdateAppPopupView : public Component {
 public:
  virtual Event<>& OnUpdatePressed() const = 0;
  virtual Event<>& OnLaterPressed() const = 0;
  virtual Event<>& OnClosePressed() const = 0;
  virtual void SetType(UpdateType type) = 0;
  virtual void SetLocalizationTerms(const PopupLocalizationTerms& terms) = 0;
  // Type and terms must be set before this, since the texts are written when the fade-in starts.
  virtual Task<> ShowPopupAsync(CancelToken token) = 0;
  virtual Task<> HidePopupAsync(CancelToken token) = 0;
};

// Offers Update and Later or, when the update is forced, Update and Close.
class UpdateAppPopupView final : public BaseUpdateAppPopupView {
 public:
  Event<>& OnUpdatePressed() const override;
  Event<>& OnLaterPressed() const override;
  Event<>& OnClosePressed() const override;
  void SetType(UpdateType type) override;
  void SetLocalizationTerms(const PopupLocalizationTerms& terms) override;
  Task<> ShowPopupAsync(CancelToken token) override;
  Task<> HidePopupAsync(CancelToken token) override;

  // The canvas, buttons and localized texts must be filled in before the first call, as
  // BuildUpdatePopup does; the methods use them unchecked.
  Ref<CanvasGroup> _mainCanvas;
  Ref<Text> _titleText;
  Ref<SceneObject> _updateLaterButtonContainer;
  Ref<Button> _updateNowButton;
  Ref<Button> _updateLaterButton;
  Ref<Button> _closeButton;
  Ref<LocalizedText> _mainTitleLocalize;
  Ref<LocalizedText> _secondTitleLocalize;
  Ref<LocalizedText> _buttonUpdateLocalize;
  Ref<LocalizedText> _buttonLaterLocalize;
  Ref<LocalizedText> _buttonCloseLocalize;
  float _tweenDuration = 0.2f;

 private:
  void UpdateLocale();

  // A copy, so the caller's terms need not outlive SetLocalizationTerms.
  PopupLocalizationTerms _popupLocalizationTerms;
  bool _isForce = false;
};

}  // namespace Korrelo::Lumeta
