#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// For a button: deletes the cached bundles, and all the files that any part of the app has stored.
class ClearCache : public Component {
 public:
  void OnButtonClicked();
};

}  // namespace Korrelo::Lumeta
