#pragma once

#include <optional>
#include <string>

#include "engine/async/completion.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "parents/store_overlay/rects_position_saver.h"

namespace Korrelo::Lumeta {

// Takes the messages that the store's native code sends to its object.
class ReceiverAnswerFromAppStore : public Component {
 public:
  void AppStoreClosed(const std::string& /*message*/) { OnReceiveCallback.Raise(); }
  void SkShowStart(const std::string& /*message*/) { OnSkShow.Raise(); }
  void SkDismissFinish(const std::string& /*message*/) { OnSkHide.Raise(); }

  Event<> OnReceiveCallback;
  Event<> OnSkShow;
  Event<> OnSkHide;
};

// A store page shown over the app, which only Apple's store has. On Android there is nothing to
// show or dismiss.
class AppStoreHandler : public Owner {
 public:
  AppStoreHandler();
  // Stops listening to the store.
  void Dispose();

  bool CanShowStoreOverlay() const { return false; }
  bool OverlayIsActive() const { return _overlayCompletion.has_value(); }
  Task<> ShowStoreOverlay(std::string appId, std::string campaignToken, std::string providerToken);
  Task<> DismissStoreOverlay();
  void OpenAppInStore(const std::string& appId, const std::string& campaignToken,
                      const std::string& providerToken, bool rotateScreen);
  // For a store page that needs the screen upright. Closing the store turns it back.
  Task<> SetPortraitModeAsync();

  Event<> OnOpenAppStore;
  Event<> OnCloseAppStore;

 private:
  static constexpr float kDelay = 0.1f;
  static constexpr const char* kReceiverName = "AppStoreHandler";

  Task<> HandleStoreClosed();

  inline static Ref<ReceiverAnswerFromAppStore> s_receiver;

  RectsPositionSaver _rectsPositionSaver;
  bool _rotateScreen = false;
  std::optional<Completion<>> _overlayCompletion;
  Completion<> _openStoreCompletion;
};

}  // namespace Korrelo::Lumeta
