#pragma once

#include "engine/scene/component.h"
#include "platform/device/plugins.h"

namespace Korrelo::Lumeta {

// The alert plugin's dialog on a device that has none of its own. As a phone's would, it lies above
// everything, outlasts scenes, takes the back key, and answers only by messages to its host.
class AlertWindow : public Component {
 public:
  static void Show(const Plugins::AlertContent& content);
  static void Dismiss();

 private:
  void Build(const Plugins::AlertContent& content);
  void Press(int code);
  void Cancel();
  // False when it was closed already.
  bool Close();

  inline static Ref<AlertWindow> s_open;

  std::string _host;
  bool _isCancelable = true;
};

}  // namespace Korrelo::Lumeta
