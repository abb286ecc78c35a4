#include "analytics/game_events/firebase_event_sender.h"
#include "analytics/game_events/playtime.h"
#include "engine/device/phone.h"
#include "gameplay/ending/final_popup.h"
#include "platform/desktop/desktop_services.h"
#include "tests/environment/test_build_flags.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

OutboxEntry FinishGame(const std::string& scene, const std::string& completion, int duration) {
  return {"event",
          {{"sdk", "analytics"},
           {"name", "finish_game"},
           {"scene", scene},
           {"completion", completion},
           {"duration", duration}}};
}

bool IsCollecting() {
  return Android().Class("com.korrelo.lumeta.AnalyticsSdk").Call("isCollectionEnabled").AsBool();
}

class FinishGameEvent : public AppTest {};

TEST_F(FinishGameEvent, FinishingAGameHandsTheSdkOneEvent) {
  Launch({.scene = "Game_18"});
  Advance(4700ms);
  The<FinalPopup>().StartPopup();
  // Durations are cut to whole seconds: 4.7 s gives 4.
  EXPECT_THAT(Outbox("event"), ElementsAre(FinishGame("game_puzzle", "game_completed", 4)));
  EXPECT_TRUE(IsCollecting());
}

TEST_F(FinishGameEvent, LeavingAGameCountsOnlyTheTimeSpentInIt) {
  LaunchInto([](Scene&) {});
  // These five seconds pass in another scene and must not count; the 3.2 s in the game give 3.
  Advance(5s);
  Scenes::Load("Game_16");
  Advance(3200ms);
  PressBack();
  EXPECT_THAT(Outbox("event"), ElementsAre(FinishGame("game_garden", "game_exit", 3)));
}

TEST_F(FinishGameEvent, OtherStoresOnlyLog) {
  // The store has to be set before the launch, as it also decides whether the SDK collects at all.
  TestBuildFlags().store = Store::STORE_AMAZON;
  Launch({.scene = "Game_18"});
  FirebaseEventSender::SendGameExit();
  EXPECT_TRUE(Logged("Event Created: sceneID: game_puzzle , duration: 0 , completion: game_exit"));
  EXPECT_THAT(Outbox("event"), IsEmpty());
  EXPECT_FALSE(IsCollecting());
}

// Each of the three sends has one obstacle: no Playtime in the scene, a scene name in lower case,
// or an SDK that fails. Together they log a single created event and hand over none, so the log
// line alone is no proof of delivery.
TEST_F(FinishGameEvent, WhatCannotBeReportedIsPassedOver) {
  const auto withTimer = [](Scene& scene) { scene.AddObject("Timer").Add<Playtime>(); };
  Open([](Scene&) {}, "Game_9");
  FirebaseEventSender::SendGameCompletion();
  Open(withTimer, "game_9");
  FirebaseEventSender::SendGameCompletion();
  Profile().analyticsSdk.fails = true;
  Open(withTimer, "Game_9");
  FirebaseEventSender::SendGameCompletion();
  EXPECT_EQ(TimesLogged("Event Created"), 1);
  EXPECT_THAT(Outbox("event"), IsEmpty());
}

}  // namespace

}  // namespace Korrelo::Lumeta
