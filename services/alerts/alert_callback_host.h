#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Korrelo::Lumeta {

// What a platform's dialog sends back.
namespace AlertMessages {
// With the button's code, in decimal.
inline constexpr std::string_view kButtonClick = "AlertAndroid_OnButtonClick";
inline constexpr std::string_view kCancel = "AlertAndroid_OnCancel";
inline constexpr std::string_view kDismiss = "AlertAndroid_OnDismiss";
}  // namespace AlertMessages

// Takes the messages of one dialog to the alert manager. Like the dialog, it outlasts scenes.
class AlertCallbackHost : public Component {
 public:
  // The first of those that live.
  inline static Ref<AlertCallbackHost> instance;

  static Template HostTemplate();
  // Calls the method of that name on the host of that name. Without such a host it is lost.
  static void Deliver(std::string_view objectName, std::string_view message,
                      std::string_view value = {});

  void AlertAndroid_OnButtonClick(std::string_view value);
  void AlertAndroid_OnCancel(std::string_view value);
  void AlertAndroid_OnDismiss(std::string_view value);
  void AlertIOS_OnButtonClick(std::string_view value);
  void AlertIOS_OnDismiss(std::string_view value);

 protected:
  void OnCreate() override { Object().KeepAcrossScenes(); }
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
