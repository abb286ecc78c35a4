/*
 * Reports the end of a game to the analytics SDK as one finish_game event. The two methods for
 * completion and exit choose the completion value, GetFirebaseData adds the scene's name and the
 * play time, and SendAnalyticsEvent drops the event if either is lacking. FirebaseSettings starts
 * the SDK's dependency check, whose callback turns collection on. Both paths enter the SDK through
 * WithSdk, which does nothing for other stores.
 */
#include "analytics/game_events/firebase_event_sender.h"

#include "analytics/game_events/firebase_constants.h"
#include "analytics/game_events/playtime.h"
#include "app/environment/context.h"
#include "engine/device/phone.h"
#include "engine/scene/scenes.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// Whatever the SDK does wrong, the game goes on.
template <class Use>
void WithSdk(Use use) {
  if (Context::TargetStore() != Store::STORE_GOOGLE_PLAY) return;
  try {
    use(Android().Class("com.korrelo.lumeta.AnalyticsSdk"));
  } catch (const BridgeError& error) {
    Log::Warning("The analytics SDK failed: {}", error.what());
  }
}

// Hears, on a thread of the SDK's, that its dependencies have been checked.
class CollectionSwitch final : public NativeObject {
 public:
  explicit CollectionSwitch(NativeValue sdk) : _sdk(std::move(sdk)) {}

  NativeValue Invoke(std::string_view, const NativeArgs&) override {
    // Neither the method's name nor its arguments are looked at: any call back switches collection
    // on.
    return _sdk.Call("setCollectionEnabled", true);
  }

 private:
  // Held here because the call may come after OnStart has returned.
  NativeValue _sdk;
};

}  // namespace

FirebaseParam::FirebaseParam(std::string_view sceneID, int duration, std::string_view completion)
    : SceneID(sceneID), Duration(duration), Completion(completion) {
  Log::Info("Event Created: sceneID: {} , duration: {} , completion: {}", SceneID, Duration,
            Completion);
}

void FirebaseEventSender::SendGameCompletion() {
  Log::Info("Sending event: finish_game -> GameCompleted");
  SendAnalyticsEvent(GetFirebaseData(FirebaseConstants::kGameCompleted));
}

void FirebaseEventSender::SendGameExit() {
  Log::Info("Sending event: finish_game -> GameExited");
  SendAnalyticsEvent(GetFirebaseData(FirebaseConstants::kGameExit));
}

std::optional<FirebaseParam> FirebaseEventSender::GetFirebaseData(std::string_view firebaseValue) {
  const auto& games = FirebaseConstants::SceneDictionary();
  const auto game = games.find(Scenes::Active().Name());
  // Checked before EndLatest, so a scene that is no game ends no play time.
  if (game == games.end()) return std::nullopt;
  // This runs before WithSdk looks at the store, so it happens in other builds too.
  const std::optional<int> duration = Playtime::EndLatest();
  if (!duration) return std::nullopt;
  // Leaving Game_2 after 95 seconds gives game_lobby, 95 and game_exit.
  return FirebaseParam(game->second, *duration, firebaseValue);
}

void FirebaseEventSender::SendAnalyticsEvent(const std::optional<FirebaseParam>& data) {
  if (!data) return;
  WithSdk([&](const NativeValue& sdk) {
    // After the event's name come pairs of a parameter's name and its value.
    sdk.Call("logEvent", std::string(FirebaseConstants::kFinishGame),  //
             FirebaseParam::kScene, data->SceneID,                     //
             FirebaseParam::kCompletion, data->Completion,             //
             FirebaseParam::kDuration, data->Duration);
  });
}

void FirebaseSettings::OnStart() {
  WithSdk([](const NativeValue& sdk) {
    sdk.Call("checkAndFixDependencies", std::make_shared<CollectionSwitch>(sdk));
  });
}

}  // namespace Korrelo::Lumeta
