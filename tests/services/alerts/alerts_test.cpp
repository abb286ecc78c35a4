/*
 * Queues alerts whose handlers write to _notes, answers them with taps, the back key or raw
 * messages, and compares the notes in order. One alert is shown at a time, so the order of the
 * Show calls decides which one a tap hits. Shown advances the app by a step before it looks, which
 * lets the next alert appear. The alerts go to a scripted plugin, to the desktop services or to an
 * adapter that draws on a canvas.
 */
#include <stdexcept>

#include "app/back_key/escape_button_click_handler.h"
#include "engine/input/event_system.h"
#include "platform/desktop/desktop_services.h"
#include "platform/device/plugins.h"
#include "services/alerts/alert_callback_host.h"
#include "services/alerts/alert_canvas_ui_adapter.h"
#include "services/alerts/alert_options.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Alerts : public AppTest {
 protected:
  Alerts() {
    LaunchInto([](Scene& scene) { AddStandardEventSystem(scene); });
    Advance(1s);
  }

  Alert::Action Note(std::string what) {
    return [this, what] { _notes.push_back(what); };
  }

  Alert Named(const std::string& title) {
    return Alert(title, "message")
        .SetPositiveButton("Yes", Note(title + " yes"))
        .SetOnDismiss(Note(title + " dismissed"))
        .SetOnCancel(Note(title + " cancelled"));
  }

  std::string Shown() {
    Step();
    return IsActive("AlertTitle") ? Seen("AlertTitle").text : "";
  }

  std::vector<std::string> _notes;
};

TEST_F(Alerts, ThePluginIsToldWhatIsSetInItsOrder) {
  Services().GetBridge().Define(Plugins::kAlertDialog, [this] {
    StandIn::Methods methods;
    for (const std::string name :
         {"initBuilder", "setTitle", "setMessage", "setButton", "setCancelable", "show"}) {
      methods[name] = [this, name](const NativeArgs& args) {
        std::string call = name;
        // The first argument is the button's number, -1 for the positive and -3 for the neutral
        // one, so a note reads "setButton-1Yes".
        if (name == "setButton") call += std::to_string(args[0].AsInt()) + args[1].AsString();
        if (name == "setCancelable") call += args[0].AsBool() ? "+" : "-";
        _notes.push_back(call);
        return NativeValue(0);
      };
    }
    return StandIn::Make(methods);
  });

  // Without a title setTitle is not called, the second positive button replaces the first, and of
  // the two Android options the first counts, hence "setCancelable-".
  Alert(std::nullopt, "message")
      .SetNeutralButton("Later")
      .SetPositiveButton("Old")
      .SetPositiveButton("Yes")
      .SetOptions({AlertIOSOptions(), AlertAndroidOptions{false}, AlertAndroidOptions{true}})
      .Show();

  EXPECT_THAT(_notes, ElementsAre("initBuilder", "setMessage", "setButton-1Yes", "setButton-3Later",
                                  "setCancelable-", "show"));
}

TEST_F(Alerts, TheyTakeTurnsAcrossAChangeOfScene) {
  Named("first").Show();
  Named("second").SetNegativeButton("No").Show();
  EXPECT_EQ(Shown(), "first");
  // The second alert has not reached the platform while the first is up.
  EXPECT_EQ(Outbox("alert").size(), 1u);
  Tap("AlertPositive");
  EXPECT_EQ(Shown(), "second");

  Scenes::Load("Test");
  Step(2);
  Tap("AlertNegative");
  EXPECT_EQ(Shown(), "");
  // "No" has no handler, so closing the second alert notes its dismissal alone.
  EXPECT_THAT(_notes, ElementsAre("first yes", "first dismissed", "second dismissed"));
  EXPECT_THAT(FindAll<AlertCallbackHost>(), IsEmpty());
}

TEST_F(Alerts, TheAppCanWithdrawOneThatIsShownOrWaiting) {
  const Alert shown = Named("shown");
  const Alert waiting = Named("waiting");
  shown.Show();
  waiting.Show();
  waiting.Dismiss();
  shown.Dismiss();
  shown.Dismiss();
  EXPECT_EQ(Shown(), "");
  // The second alert was withdrawn before its turn, so only the first was ever sent.
  EXPECT_EQ(Outbox("alert").size(), 1u);
  EXPECT_THAT(_notes, ElementsAre("waiting dismissed", "shown dismissed"));
}

TEST_F(Alerts, TheBackKeyCancelsTheAlertAloneAndTheNextWaitsForAnotherShow) {
  EscapeButtonClickHandler::Subscribe(Scenes::Active(), Note("scene"));
  Named("first").Show();
  Named("second").AddOptions(AlertAndroidOptions{false}).Show();
  // Cancelling notes no dismissal, and the second alert stays queued until a later Show.
  PressBack();
  EXPECT_EQ(Shown(), "");
  EXPECT_THAT(FindAll<AlertCallbackHost>(), IsEmpty());

  Named("third").Show();
  Advance(1s);
  // The second alert is not cancelable, so neither the back key nor a tap beside it has an effect.
  PressBack();
  Tap(Pixel{10, 10});
  EXPECT_EQ(Shown(), "second");
  Tap("AlertPositive");
  Step();
  // The third is cancelable, and the tap outside ends it; only then does the back key reach the
  // scene.
  Tap(Pixel{10, 10});
  Advance(1s);
  PressBack();
  EXPECT_THAT(_notes, ElementsAre("first cancelled", "second yes", "second dismissed",
                                  "third cancelled", "scene"));
}

TEST_F(Alerts, NeitherABadMessageNorAFailingHandlerStopsTheQueue) {
  Named("first").SetPositiveButton("Yes", [] { throw std::runtime_error("broken"); }).Show();
  Named("second").Show();
  // None of these names a button of the alert: -2 is the negative one, which it lacks, and the
  // last does not fit in 32 bits.
  for (const char* code : {"", "x", "-2", "99999999999"}) {
    AlertCallbackHost::Deliver("AlertCallbackHost", "AlertAndroid_OnButtonClick", code);
  }
  AlertCallbackHost::Deliver("AlertCallbackHost", "AlertIOS_OnDismiss");
  EXPECT_EQ(Shown(), "first");

  Tap("AlertPositive");
  EXPECT_EQ(Shown(), "second");
  // The single fault is the handler's exception, which did not keep the second alert back.
  ExpectFaults(1);
}

TEST_F(Alerts, OneCanBeDrawnOnAScenesCanvasAndEndsWithThatScene) {
  const auto adapter = AlertCanvasUIAdapter::AddTo(AddCanvas(Scenes::Active(), "Canvas")).Share();
  for (const char* title : {"first", "second", "third"}) Named(title).SetAdapter(adapter).Show();
  Named("native").Show();
  EXPECT_EQ(Shown(), "first");
  EXPECT_FALSE(IsActive("AlertNegative"));
  Tap("AlertPositive");
  EXPECT_EQ(Shown(), "second");
  EXPECT_THAT(_notes, ElementsAre("first yes"));
  EXPECT_THAT(Outbox("alert"), IsEmpty());

  // The canvas goes with its scene, and so do the second and third alerts; the native one is next.
  Scenes::Load("Test");
  Step();
  EXPECT_EQ(Shown(), "native");
}

}  // namespace
}  // namespace Korrelo::Lumeta
