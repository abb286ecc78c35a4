#pragma once

#include <utility>

#include "engine/core/ref.h"
#include "services/alerts/alert.h"

namespace Korrelo {
class SceneObject;
}

namespace Korrelo::Lumeta {

// A dialog as the alert plugin is told it.
class AlertAndroid {
 public:
  using Action = Alert::Action;
  // Android's own codes.
  enum ButtonType { POSITIVE = -1, NEGATIVE = -2, NEUTRAL = -3 };

  AlertAndroid(Alert::OptionalText title, Alert::OptionalText message)
      : Title(std::move(title)), Message(std::move(message)) {}

  Action OnDismiss;
  Action OnCancel;
  Alert::OptionalText Title;
  Alert::OptionalText Message;
  bool Cancelable = true;

  // Replaces an earlier button of that code.
  void SetButton(int code, std::string title, Action handler);
  void SetPositiveButton(std::string title, Action handler);
  void SetNegativeButton(std::string title, Action handler);
  void SetNeutralButton(std::string title, Action handler);

  // The plugin sends its messages to the scene object of this name.
  void Show(const std::string& hostName) const;
  void Dismiss() const;

  void HandleButtonClick(int code) const;
  void HandleCancel() const;
  void HandleDismiss() const;

 private:
  std::vector<std::pair<int, AlertButton>> buttons;
};

// Shows one alert through the plugin, with a callback host that ends with the adapter.
class AlertAndroidAdapter final : public IAlertPlatformAdapter {
 public:
  AlertAndroidAdapter();
  AlertAndroidAdapter(const AlertAndroidAdapter&) = delete;
  AlertAndroidAdapter& operator=(const AlertAndroidAdapter&) = delete;
  ~AlertAndroidAdapter() override;

  void SetOnDismiss(Action action) override { onDismiss = std::move(action); }
  void SetOnCancel(Action action) override { onCancel = std::move(action); }
  void Show(const Alert& alert) override;
  void Dismiss() override;
  void HandleEvent(std::string_view name, std::string_view value) override;

 private:
  void DestroyHost() const;

  std::optional<AlertAndroid> alertAndroid;
  Action onDismiss;
  Action onCancel;
  Ref<SceneObject> sceneObject;
};

}  // namespace Korrelo::Lumeta
