#pragma once

#include "app/native/my_native_bindings.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// What a button that opens an address is bound to.
class OpenUrl : public Component {
 public:
  void OnUrlButtonPressed(const std::string& url) { MyNativeBindings::OpenURL(url); }
};

}  // namespace Korrelo::Lumeta
