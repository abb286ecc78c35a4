#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/scenes.h"

namespace Korrelo::Lumeta {

// How this run's request for the App Set ID stands.
struct AppSetIdState {
  std::string appSetId;        // Empty until known, and when there is none to be had.
  bool isInitialized = false;  // The request has ended, in whatever way.
};

// Asks the phone, and gives up after 10 s. Empty on any failure, which is logged.
Task<std::string> RequestAppSetId();

// The app and the toolkit each have a manager, with a request of its own.
template <class Copy>
class BasicAppSetIdManager {
 public:
  // A start hook.
  static void Initialize() {
    s_state.isInitialized = false;
    Scenes::Kept().Run(InitializeAsync());
  }

  static const AppSetIdState& State() { return s_state; }
  static const std::string& AppSetId() { return s_state.appSetId; }
  static bool IsInitialized() { return s_state.isInitialized; }

  static Task<std::string> GetAppSetIdAsync() { return RequestAppSetId(); }
  [[deprecated("drops the result: await GetAppSetIdAsync")]] static void GetAppSetId() {
    Scenes::Kept().Run(GetAppSetIdAsync());
  }

 private:
  static Task<> InitializeAsync() {
    s_state.appSetId = co_await GetAppSetIdAsync();
    s_state.isInitialized = true;
  }

  inline static AppSetIdState s_state;
};

class AppSetIdManager : public BasicAppSetIdManager<AppSetIdManager> {};

}  // namespace Korrelo::Lumeta

namespace Korrelo::Services::Analytics::AppSetID {

class AppSetIdManager : public Lumeta::BasicAppSetIdManager<AppSetIdManager> {};

}  // namespace Korrelo::Services::Analytics::AppSetID
