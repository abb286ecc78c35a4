/*
 * Shows an alert through the native dialog plugin and runs its actions when the plugin answers.
 * The adapter makes a callback host in the scene, copies the alert into an AlertAndroid and gives
 * the plugin the host's name. Answers come to HandleEvent as named messages, which select a
 * button's, the cancel or the dismiss action. The dismiss action also destroys the host, so it
 * ends the exchange.
 */
#include "services/alerts/alert_android.h"

#include <charconv>

#include "engine/device/phone.h"
#include "platform/base/faults.h"
#include "platform/device/plugins.h"
#include "services/alerts/alert_callback_host.h"
#include "services/alerts/alert_options.h"

namespace Korrelo::Lumeta {
namespace {

// An action that fails must not keep the dialog's turn from ending.
void RunIfAny(const Alert::Action& action) {
  if (action) Guarded("An alert's action", action);
}

AlertAndroidOptions OptionsOf(const Alert& alert) {
  for (const std::any& entry : alert.Options) {
    // Given a pointer, any_cast returns null for another type instead of throwing, so other
    // platforms' options are passed over.
    if (const auto* options = std::any_cast<AlertAndroidOptions>(&entry)) return *options;
  }
  return {};
}

}  // namespace

void AlertAndroid::SetButton(int code, std::string title, Action handler) {
  AlertButton button{std::move(title), std::move(handler)};
  for (auto& [earlierCode, earlier] : buttons) {
    if (earlierCode != code) continue;
    // Keeps the earlier button's place, and so its turn among the calls in Show.
    earlier = std::move(button);
    return;
  }
  buttons.emplace_back(code, std::move(button));
}

void AlertAndroid::SetPositiveButton(std::string title, Action handler) {
  SetButton(POSITIVE, std::move(title), std::move(handler));
}

void AlertAndroid::SetNegativeButton(std::string title, Action handler) {
  SetButton(NEGATIVE, std::move(title), std::move(handler));
}

void AlertAndroid::SetNeutralButton(std::string title, Action handler) {
  SetButton(NEUTRAL, std::move(title), std::move(handler));
}

void AlertAndroid::Show(const std::string& hostName) const {
  const NativeValue plugin = Android().Class(Plugins::kAlertDialog);
  // The plugin gathers content from this call on, so it comes first and "show" last. A missing
  // title or message is not sent, unlike an empty one.
  plugin.Call("initBuilder", hostName);
  if (Title) plugin.Call("setTitle", *Title);
  if (Message) plugin.Call("setMessage", *Message);
  for (const auto& [code, button] : buttons) plugin.Call("setButton", code, button.Title);
  plugin.Call("setCancelable", Cancelable);
  plugin.Call("show");
}

void AlertAndroid::Dismiss() const { Android().Class(Plugins::kAlertDialog).Call("dismiss"); }

void AlertAndroid::HandleButtonClick(int code) const {
  for (const auto& [buttonCode, button] : buttons) {
    if (buttonCode == code) return RunIfAny(button.Handler);
  }
}

void AlertAndroid::HandleCancel() const { RunIfAny(OnCancel); }

void AlertAndroid::HandleDismiss() const { RunIfAny(OnDismiss); }

AlertAndroidAdapter::AlertAndroidAdapter()
    : sceneObject(Instantiate(AlertCallbackHost::HostTemplate())) {}

AlertAndroidAdapter::~AlertAndroidAdapter() { DestroyHost(); }

void AlertAndroidAdapter::DestroyHost() const {
  // The dismiss action and the destructor both come here, so the host may be gone already.
  if (sceneObject) sceneObject->Destroy();
}

void AlertAndroidAdapter::Show(const Alert& alert) {
  AlertAndroid& dialog = alertAndroid.emplace(alert.Title, alert.Message);
  if (const auto& it = alert.PositiveButton) dialog.SetPositiveButton(it->Title, it->Handler);
  if (const auto& it = alert.NegativeButton) dialog.SetNegativeButton(it->Title, it->Handler);
  if (const auto& it = alert.NeutralButton) dialog.SetNeutralButton(it->Title, it->Handler);
  // Holds a copy of the alert's action, so the alert itself may go. The adapter is held only by
  // pointer and must live until the action returns, as the host is destroyed last.
  dialog.OnDismiss = [this, alertsOwn = alert.OnDismiss] {
    RunIfAny(onDismiss);
    RunIfAny(alertsOwn);
    DestroyHost();
  };
  dialog.OnCancel = [this, alertsOwn = alert.OnCancel] {
    RunIfAny(onCancel);
    RunIfAny(alertsOwn);
  };
  dialog.Cancelable = OptionsOf(alert).Cancelable;
  dialog.Show(sceneObject->Name());
}

void AlertAndroidAdapter::Dismiss() {
  // Only asks the plugin to close; the host stays until the dismiss message arrives.
  if (alertAndroid) alertAndroid->Dismiss();
}

void AlertAndroidAdapter::HandleEvent(std::string_view name, std::string_view value) {
  if (!alertAndroid) return;
  if (name == AlertMessages::kButtonClick) {
    int code = 0;
    // Reads the minus sign too: "-2" runs the negative button's handler. Text that does not start
    // with a number is dropped.
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), code);
    if (parsed.ec == std::errc()) alertAndroid->HandleButtonClick(code);
  } else if (name == AlertMessages::kCancel) {
    alertAndroid->HandleCancel();
  } else if (name == AlertMessages::kDismiss) {
    alertAndroid->HandleDismiss();
  }
}

}  // namespace Korrelo::Lumeta
