/*
 * Fills one reusable view with each alert in turn and reports when it ends. Show sets the texts
 * and rewires the buttons, and a button, the backdrop, Dismiss and destruction all lead to
 * ReportDismissal. Share hands out a Handle that only refers to the component, so the alert's
 * owner still gets its dismissal after the scene has destroyed the view.
 */
#include "services/alerts/alert_canvas_ui_adapter.h"

#include <utility>

#include "engine/input/modal_layer.h"

namespace Korrelo::Lumeta {
namespace {

// The manager owns its adapters, and a component belongs to its object.
class Handle final : public IAlertPlatformAdapter {
 public:
  explicit Handle(AlertCanvasUIAdapter& target) : _target(target) {}

  void SetOnDismiss(Action action) override { _onDismiss = std::move(action); }
  void SetOnCancel(Action) override {}
  void HandleEvent(std::string_view, std::string_view) override {}

  void Show(const Alert& alert) override {
    // With the component gone there is nothing to draw, so the alert ends at once and the manager
    // can go on to its next one.
    if (!_target) return Dismiss();
    _target->SetOnDismiss(_onDismiss);
    _target->Show(alert);
  }

  void Dismiss() override {
    if (_target) return _target->Dismiss();
    if (const Action action = std::exchange(_onDismiss, {})) action();
  }

 private:
  Ref<AlertCanvasUIAdapter> _target;
  Action _onDismiss;
};

}  // namespace

AlertCanvasUIAdapter& AlertCanvasUIAdapter::AddTo(UiParent canvas) {
  SceneObject& object = AddRect(canvas, "Alert").Object();
  object.SetActive(false);
  // Up while it is shown.
  object.Add<ModalLayer>();
  auto& adapter = object.Add<AlertCanvasUIAdapter>();
  // Assigns only the view part, the references to the widgets; onDismiss and _isDestroyed stay as
  // they are.
  static_cast<AlertView&>(adapter) = AlertView::Build(object);
  return adapter;
}

std::shared_ptr<IAlertPlatformAdapter> AlertCanvasUIAdapter::Share() {
  return std::make_shared<Handle>(*this);
}

void AlertCanvasUIAdapter::OnDestroy() {
  // Set before the report, because the dismissal can make the manager show its next alert on this
  // same adapter. Show then reports that one as dismissed too and leaves the widgets alone.
  _isDestroyed = true;
  ReportDismissal();
}

void AlertCanvasUIAdapter::Show(const Alert& alert) {
  if (_isDestroyed) return ReportDismissal();
  if (const SceneObject* parent = Object().Parent()) {
    Object().SetSiblingIndex(parent->ChildCount() - 1);
  }
  SetTexts(alert.Title, alert.Message);
  SetButton(*positiveButton, alert.PositiveButton);
  SetButton(*neutralButton, alert.NeutralButton);
  SetButton(*negativeButton, alert.NegativeButton);
  // The widgets serve one alert after another, so the previous alert's subscription has to go
  // first, or one tap would run both.
  dismissPanel->onClick.Clear();
  dismissPanel->onClick.Subscribe(*this, [this] { Dismiss(); });
  Object().SetActive(true);
}

void AlertCanvasUIAdapter::SetButton(Button& button, const std::optional<AlertButton>& content) {
  SetCaption(button, content ? std::optional(content->Title) : std::nullopt);
  button.onClick.Clear();
  if (!content) return;
  button.onClick.Subscribe(*this, [this, handler = content->Handler] {
    Dismiss();
    if (handler) handler();
  });
}

void AlertCanvasUIAdapter::Dismiss() {
  Object().SetActive(false);
  ReportDismissal();
}

void AlertCanvasUIAdapter::ReportDismissal() {
  // The action is taken out before it runs, so a second dismissal finds nothing to report, and an
  // action set during the call is kept.
  if (const Action action = std::exchange(onDismiss, {})) action();
}

}  // namespace Korrelo::Lumeta
