#pragma once

#include <deque>

#include "services/alerts/alert.h"

namespace Korrelo::Lumeta {

// Keeps alerts waiting while one is on the screen.
class AlertManager {
 public:
  using Adapter = std::shared_ptr<IAlertPlatformAdapter>;

  static AlertManager& Instance();

  // Makes the adapter of an alert that brings none. At first it makes the Android one.
  std::function<Adapter()> AlertFactory;

  void Show(Alert alert);
  // One that still waits is never shown, but its OnDismiss runs.
  void Dismiss(const Alert& alert);
  bool IsShowing() const { return currentAdapter != nullptr; }
  void HandleEvent(std::string_view eventName, std::string_view value);
  Adapter CreateAdapter() const { return AlertFactory ? AlertFactory() : nullptr; }

 private:
  AlertManager();

  void ShowNext();
  void OnDismiss();
  // Those that wait go on waiting until the next Show.
  void OnCancel();

  // Both are set, or neither. An adapter may end its turn within any call, so call it on a copy.
  Adapter currentAdapter;
  std::optional<Alert> currentAlert;
  std::deque<Alert> queue;
};

}  // namespace Korrelo::Lumeta
