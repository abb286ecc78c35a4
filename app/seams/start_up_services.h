#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/seams/timer_struct.h"
#include "engine/async/task.h"

namespace Korrelo {
class Container;
class SceneObject;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

struct ReminderSettings {
  bool registerOnStart = false;
  std::string appTitleTermKey;
  // Nothing leaves a timer as it is.
  std::optional<TimerStruct> firstTimer;
  std::optional<TimerStruct> repeatTimer;
};

// What start-up needs of the parts of the app that lie above it. Each call does nothing until
// launcher/bindings.cpp binds it.
struct StartUpServices {
  std::function<bool()> IsOnboardingShown = [] { return false; };

  // Each puts its service's component on the new object.
  std::function<void(SceneObject&)> AddShelfData = [](SceneObject&) {};
  std::function<void(SceneObject&)> AddRateUs = [](SceneObject&) {};
  std::function<void(SceneObject&, const ReminderSettings&)> AddNotificationController =
      [](SceneObject&, const ReminderSettings&) {};

  // Ends when the app may go on, which is never while an update is forced. It may throw.
  std::function<Task<>(CancelToken)> ValidateAppVersionAsync = [](CancelToken) -> Task<> {
    co_return;
  };

  std::function<void(Container&)> RegisterClearPrefsAction = [](Container&) {};
};

StartUpServices& TheStartUpServices();

}  // namespace Korrelo::Lumeta
