#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The native classes that ship beside the app, and are reached through the bridge.
namespace Korrelo::Plugins {

// An instance takes "requestReviewFlow" with a listener, which hears "onReady" with the review's
// details or "onError" with the error's name, and then "launchReviewFlow" with those details.
inline constexpr std::string_view kReviewManager = "com.korrelo.lumeta.ReviewManager";

// Builds and shows one dialog at a time, and answers with messages to a scene object.
inline constexpr std::string_view kAlertDialog = "com.korrelo.lumeta.AlertDialog";

// What the alert plugin has been told since "initBuilder".
struct AlertContent {
  // The name of the scene object that gets the messages.
  std::string host;
  std::optional<std::string> title;
  std::optional<std::string> message;
  // Each with its code.
  std::vector<std::pair<int, std::string>> buttons;
  bool isCancelable = true;
};

// A device without dialogs of its own has its alert plugin draw through these, which
// launcher/bindings.cpp binds.
struct InWindowAlerts {
  std::function<void(const AlertContent&)> show = [](const AlertContent&) {};
  std::function<void()> dismiss = [] {};
};

inline InWindowAlerts inWindowAlerts;

}  // namespace Korrelo::Plugins
