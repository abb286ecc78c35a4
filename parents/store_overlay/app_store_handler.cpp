/*
 * Turns the screen upright for a store page and puts it back when the store closes. A static
 * receiver object raises the events, which the constructor ties to the handler and Dispose unties.
 * SetPortraitModeAsync saves the layout, turns the screen and raises OnOpenAppStore; the
 * receiver's closing message later runs HandleStoreClosed, which undoes the turn if there was one.
 * The overlay tasks finish at once.
 */
#include "parents/store_overlay/app_store_handler.h"

#include <utility>

#include "engine/device/screen.h"
#include "engine/scene/scenes.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

AppStoreHandler::AppStoreHandler() {
  // The first handler creates the receiver and later ones share it, so each subscribes under its
  // own identity and Dispose removes just that handler's callbacks.
  if (!s_receiver) {
    s_receiver = Scenes::Kept().AddObject(kReceiverName).Add<ReceiverAnswerFromAppStore>();
  }
  s_receiver->OnReceiveCallback.Subscribe(*this, [this] { Run(HandleStoreClosed()); });
  s_receiver->OnSkShow.Subscribe(*this,
                                 [] { Log::Info("[AppStoreHandler] Appstore SKShowStart"); });
  s_receiver->OnSkHide.Subscribe(*this,
                                 [] { Log::Info("[AppStoreHandler] Appstore SKDismissFinish"); });
}

void AppStoreHandler::Dispose() {
  if (!s_receiver) return;
  s_receiver->OnReceiveCallback.Unsubscribe(*this);
  s_receiver->OnSkShow.Unsubscribe(*this);
  s_receiver->OnSkHide.Unsubscribe(*this);
}

Task<> AppStoreHandler::ShowStoreOverlay(std::string, std::string, std::string) { co_return; }

Task<> AppStoreHandler::DismissStoreOverlay() { co_return; }

void AppStoreHandler::OpenAppInStore(const std::string& appId, const std::string& campaignToken,
                                     const std::string& providerToken, bool /*rotateScreen*/) {
  Log::Info("--- OpenAppInStore --- appId: {}\nCampaign Token: {}\nProvider Token: {}", appId,
            campaignToken, providerToken);
}

Task<> AppStoreHandler::SetPortraitModeAsync() {
  _rotateScreen = true;
  // Placements have to be read before the turn, as they may change with it.
  co_await _rectsPositionSaver.SaveProperties();
  co_await Seconds(kDelay);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  co_await Seconds(kDelay);
  Log::Info("[AppStoreHandler] OnOpenAppStore is invoked");
  OnOpenAppStore.Raise();
}

Task<> AppStoreHandler::HandleStoreClosed() {
  // Reading and clearing the flag in one step keeps a second closing message, arriving during the
  // waits below, from reverting twice.
  if (std::exchange(_rotateScreen, false)) {
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    co_await Seconds(kDelay);
    co_await _rectsPositionSaver.RevertRects();
  }
  // A handler may destroy this object.
  const Completion<> openStore = _openStoreCompletion;
  OnCloseAppStore.Raise();
  openStore.Set();
  Log::Info("[AppStoreHandler] Appstore closed.");
}

}  // namespace Korrelo::Lumeta
