#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korrelo::Lumeta {

class Alert;

// Puts one alert on the screen.
class IAlertPlatformAdapter {
 public:
  using Action = std::function<void()>;

  virtual ~IAlertPlatformAdapter() = default;

  virtual void SetOnDismiss(Action action) = 0;
  virtual void SetOnCancel(Action action) = 0;
  virtual void Show(const Alert& alert) = 0;
  virtual void Dismiss() = 0;
  // A message from the platform's dialog.
  virtual void HandleEvent(std::string_view name, std::string_view value) = 0;
};

struct AlertButton {
  std::string Title;
  std::function<void()> Handler;  // May be empty.
};

// A system dialog. Alerts appear one at a time, in the order in which they were shown:
//
//   Alert("Are you sure?", "It will be gone.").SetPositiveButton("Yes", erase).Show();
//
// A copy is the same alert to Dismiss. A dialog outlasts its scene, so an action must reach scene
// objects through a Ref that it tests.
class Alert {
 public:
  using Action = std::function<void()>;
  using OptionalText = std::optional<std::string>;
  enum class ButtonType { Positive, Negative, Neutral };

  Alert(OptionalText title, OptionalText message);

  OptionalText Title;
  OptionalText Message;
  std::optional<AlertButton> PositiveButton;
  std::optional<AlertButton> NegativeButton;
  std::optional<AlertButton> NeutralButton;
  // Each platform picks out its own: see alert_options.h.
  std::vector<std::any> Options;
  Action OnDismiss;
  Action OnCancel;
  // Empty for the manager's default.
  std::shared_ptr<IAlertPlatformAdapter> Adapter;

  Alert& SetTitle(OptionalText title) { return Set(Title, std::move(title)); }
  Alert& SetMessage(OptionalText message) { return Set(Message, std::move(message)); }
  Alert& SetPositiveButton(std::string title, Action handler = {});
  Alert& SetNegativeButton(std::string title, Action handler = {});
  Alert& SetNeutralButton(std::string title, Action handler = {});
  Alert& AddOptions(std::any options);
  Alert& SetOptions(std::vector<std::any> options) { return Set(Options, std::move(options)); }
  Alert& SetOnDismiss(Action action) { return Set(OnDismiss, std::move(action)); }
  Alert& SetOnCancel(Action action) { return Set(OnCancel, std::move(action)); }
  Alert& SetAdapter(std::shared_ptr<IAlertPlatformAdapter> adapter) {
    return Set(Adapter, std::move(adapter));
  }

  void Show() const;
  void Dismiss() const;

  bool operator==(const Alert& other) const { return _serial == other._serial; }

 private:
  template <class Field, class Value>
  Alert& Set(Field& field, Value value) {
    field = std::move(value);
    return *this;
  }

  int _serial;
};

}  // namespace Korrelo::Lumeta
