/*
 * Shows alerts one at a time, in the order they came. Show puts an alert at the back of the queue,
 * and ShowNext takes the front one only while no adapter is current. When the adapter reports a
 * dismissal, OnDismiss frees the place and calls ShowNext again.
 */
#include "services/alerts/alert_manager.h"

#include <algorithm>

#include "services/alerts/alert_android.h"

namespace Korrelo::Lumeta {

AlertManager& AlertManager::Instance() {
  static AlertManager instance;
  return instance;
}

AlertManager::AlertManager()
    : AlertFactory([] { return std::make_shared<AlertAndroidAdapter>(); }) {}

void AlertManager::Show(Alert alert) {
  queue.push_back(std::move(alert));
  ShowNext();
}

void AlertManager::ShowNext() {
  if (currentAdapter || queue.empty()) return;
  const Alert alert = std::move(queue.front());
  queue.pop_front();
  const Adapter adapter = alert.Adapter ? alert.Adapter : CreateAdapter();
  if (!adapter) return;

  // Both are set before the adapter's Show, which may dismiss within the call. Set afterwards,
  // they would mark an alert that has already ended as current, and the queue would stop.
  currentAlert = alert;
  currentAdapter = adapter;
  adapter->SetOnDismiss([this] { OnDismiss(); });
  adapter->SetOnCancel([this] { OnCancel(); });
  adapter->Show(alert);
}

void AlertManager::Dismiss(const Alert& alert) {
  if (currentAlert == alert) return Adapter(currentAdapter)->Dismiss();
  const auto waiting = std::ranges::find(queue, alert);
  if (waiting == queue.end()) return;
  // Copied out because the erase destroys the alert, and run last because it may call Show or
  // Dismiss and so change the queue.
  const Alert::Action onDismiss = waiting->OnDismiss;
  queue.erase(waiting);
  if (onDismiss) onDismiss();
}

void AlertManager::HandleEvent(std::string_view eventName, std::string_view value) {
  if (const Adapter adapter = currentAdapter) adapter->HandleEvent(eventName, value);
}

void AlertManager::OnDismiss() {
  OnCancel();
  ShowNext();
}

void AlertManager::OnCancel() {
  currentAlert.reset();
  currentAdapter.reset();
}

}  // namespace Korrelo::Lumeta
