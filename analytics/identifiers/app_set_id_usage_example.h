#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Services::Analytics::AppSetID {

// Asks for the App Set ID when it starts, and logs the answer.
class AppSetIdUsageExample : public Component {
 protected:
  void OnStart() override { Run(LogAppSetId()); }

 private:
  Task<> LogAppSetId();
};

}  // namespace Korrelo::Services::Analytics::AppSetID
