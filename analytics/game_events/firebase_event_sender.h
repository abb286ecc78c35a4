#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

struct FirebaseParam {
  static constexpr const char* kScene = "scene";
  static constexpr const char* kDuration = "duration";
  static constexpr const char* kCompletion = "completion";

  FirebaseParam(std::string_view sceneID, int duration, std::string_view completion);

  std::string SceneID;
  int Duration;  // Whole seconds.
  std::string Completion;
};

// Tells the analytics SDK how the game in the active scene ended, in builds for Google Play only.
class FirebaseEventSender {
 public:
  static void SendGameCompletion();
  static void SendGameExit();

  // Nothing when the scene is not a game's, or no Playtime has been created.
  static std::optional<FirebaseParam> GetFirebaseData(std::string_view firebaseValue);
  static void SendAnalyticsEvent(const std::optional<FirebaseParam>& data);
};

// Switches the SDK's collection on, in builds for Google Play only.
class FirebaseSettings : public Component {
 protected:
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
