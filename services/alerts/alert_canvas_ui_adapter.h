#pragma once

#include "services/alerts/alert.h"
#include "services/alerts/alert_view.h"

namespace Korrelo::Lumeta {

// Draws alerts on a scene's own canvas, in place of the platform's dialog. It cannot be cancelled,
// and of an alert's actions it runs only the buttons'.
class AlertCanvasUIAdapter : public Component, public IAlertPlatformAdapter, public AlertView {
 public:
  // A hidden one that covers the canvas.
  static AlertCanvasUIAdapter& AddTo(UiParent canvas);
  // For Alert::SetAdapter. Once the component is gone, its alerts count as dismissed.
  std::shared_ptr<IAlertPlatformAdapter> Share();

  void SetOnDismiss(Action action) override { onDismiss = std::move(action); }
  void SetOnCancel(Action) override {}
  void Show(const Alert& alert) override;
  void Dismiss() override;
  void HandleEvent(std::string_view, std::string_view) override {}

 protected:
  void OnDestroy() override;

 private:
  void SetButton(Button& button, const std::optional<AlertButton>& content);
  void ReportDismissal();

  Action onDismiss;
  bool _isDestroyed = false;
};

}  // namespace Korrelo::Lumeta
