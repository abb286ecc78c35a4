/*
 * Shows the alert plugin's dialog in a window of its own and answers with messages to the host
 * that the content names. The open window is held in s_open. Press, Cancel and Dismiss all go
 * through Close, which succeeds once per window, so only the first of them sends its answer.
 */
#include "services/alerts/alert_window.h"

#include "app/back_key/escape_button_click_handler.h"
#include "engine/input/modal_layer.h"
#include "engine/scene/scenes.h"
#include "services/alerts/alert_android.h"
#include "services/alerts/alert_callback_host.h"
#include "services/alerts/alert_view.h"

namespace Korrelo::Lumeta {
namespace {

// Above the scene transition.
constexpr int kOrder = 10000;

Button& ButtonFor(const AlertView& view, int code) {
  // A code that is neither POSITIVE nor NEGATIVE goes to the neutral button, whatever its value.
  if (code == AlertAndroid::POSITIVE) return *view.positiveButton;
  return code == AlertAndroid::NEGATIVE ? *view.negativeButton : *view.neutralButton;
}

}  // namespace

void AlertWindow::Show(const Plugins::AlertContent& content) {
  // The window that is replaced closes without a message to its host.
  if (s_open) s_open->Close();
  BuildWhole([&] {
    s_open = Scenes::Kept().AddObject("AlertWindow").Add<AlertWindow>();
    s_open->Build(content);
  });
}

void AlertWindow::Dismiss() {
  // A copy of the reference, because Close sets s_open to null and the host's name is still needed
  // after it.
  if (const Ref window = s_open; window && window->Close()) {
    AlertCallbackHost::Deliver(window->_host, AlertMessages::kDismiss);
  }
}

void AlertWindow::Build(const Plugins::AlertContent& content) {
  _host = content.host;
  _isCancelable = content.isCancelable;
  const AlertView view = AlertView::Build(MakeCanvas(
      Object(), {.order = kOrder, .referenceSize = {1080, 1080}, .showWholeReference = true}));
  Object().Add<ModalLayer>();
  view.SetTexts(content.title, content.message);
  for (const auto& [code, caption] : content.buttons) {
    Button& button = ButtonFor(view, code);
    AlertView::SetCaption(button, caption);
    button.onClick.Subscribe(*this, [this, code] { Press(code); });
  }
  view.dismissPanel->onClick.Subscribe(*this, [this] { Cancel(); });
  EscapeButtonClickHandler::Reserve(*this, [this] { Cancel(); });
}

void AlertWindow::Press(int code) {
  if (!Close()) return;
  AlertCallbackHost::Deliver(_host, AlertMessages::kButtonClick, std::to_string(code));
  AlertCallbackHost::Deliver(_host, AlertMessages::kDismiss);
}

// No dismissal follows: it would be taken for that of an alert which the cancel action has shown.
void AlertWindow::Cancel() {
  // The flag is tested first, so a tap on the backdrop leaves a window that cannot be cancelled
  // open and still able to answer.
  if (_isCancelable && Close()) AlertCallbackHost::Deliver(_host, AlertMessages::kCancel);
}

bool AlertWindow::Close() {
  // Stops a second tap on a window that has already answered, and any tap on one that Show has
  // replaced.
  if (s_open.Get() != this) return false;
  s_open = nullptr;
  Object().SetActive(false);
  Object().Destroy();
  return true;
}

}  // namespace Korrelo::Lumeta
