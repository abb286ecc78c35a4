/*
 * Takes a message addressed to a scene object and a method by name, and passes it to the alert
 * manager. Deliver finds the object's host component and calls the method that the table pairs
 * with the message. That method forwards the value under the same message name, by which the
 * adapter tells events apart.
 */
#include "services/alerts/alert_callback_host.h"

#include <utility>

#include "engine/scene/find.h"
#include "services/alerts/alert_manager.h"

namespace Korrelo::Lumeta {
namespace {

constexpr std::string_view kIosButtonClick = "AlertIOS_OnButtonClick";
constexpr std::string_view kIosDismiss = "AlertIOS_OnDismiss";

using Method = void (AlertCallbackHost::*)(std::string_view);
// A message without a row here is dropped by Deliver.
constexpr std::pair<std::string_view, Method> kMethods[] = {
    {AlertMessages::kButtonClick, &AlertCallbackHost::AlertAndroid_OnButtonClick},
    {AlertMessages::kCancel, &AlertCallbackHost::AlertAndroid_OnCancel},
    {AlertMessages::kDismiss, &AlertCallbackHost::AlertAndroid_OnDismiss},
    {kIosButtonClick, &AlertCallbackHost::AlertIOS_OnButtonClick},
    {kIosDismiss, &AlertCallbackHost::AlertIOS_OnDismiss},
};

}  // namespace

Template AlertCallbackHost::HostTemplate() {
  return {"AlertCallbackHost", [](SceneObject& object) { object.Add<AlertCallbackHost>(); }};
}

void AlertCallbackHost::Deliver(std::string_view objectName, std::string_view message,
                                std::string_view value) {
  const SceneObject* object = FindObject(objectName);
  AlertCallbackHost* host = object ? object->Get<AlertCallbackHost>() : nullptr;
  for (const auto& [name, method] : kMethods) {
    // The names differ, so at most one method runs, and the host is not used again after a dismiss
    // has destroyed its object.
    if (host && name == message) (host->*method)(value);
  }
}

void AlertCallbackHost::OnStart() {
  // When that host is gone, the next one to start takes the place; those already started do not.
  if (!instance) instance = this;
}

void AlertCallbackHost::AlertAndroid_OnButtonClick(std::string_view value) {
  AlertManager::Instance().HandleEvent(AlertMessages::kButtonClick, value);
}

void AlertCallbackHost::AlertAndroid_OnCancel(std::string_view value) {
  AlertManager::Instance().HandleEvent(AlertMessages::kCancel, value);
}

void AlertCallbackHost::AlertAndroid_OnDismiss(std::string_view value) {
  AlertManager::Instance().HandleEvent(AlertMessages::kDismiss, value);
}

void AlertCallbackHost::AlertIOS_OnButtonClick(std::string_view value) {
  AlertManager::Instance().HandleEvent(kIosButtonClick, value);
}

void AlertCallbackHost::AlertIOS_OnDismiss(std::string_view value) {
  AlertManager::Instance().HandleEvent(kIosDismiss, value);
}

}  // namespace Korrelo::Lumeta
