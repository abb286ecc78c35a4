#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// What the device says of its network. No request is sent, so a server may still be out of reach.
class InternetManager : public Component {
 public:
  enum class NetworkTypes { None = 0, Mobile = 1, WiFi = 2 };

  static bool IsInternetWorking() { return CheckIsInternetConnected(); }
  static NetworkTypes NetworkType() { return CheckInternetType(); }

  static bool CheckIsInternetConnected() { return CheckInternetType() != NetworkTypes::None; }
  static NetworkTypes CheckInternetType();
};

}  // namespace Korrelo::Lumeta
