/*
 * Drives the parental gate as a user would, by taps, held keys and the back key, and checks what
 * it shows, plays and reports. The fixture launches a scene whose one button fills the area under
 * the gate, so a tap that gets through leaves the word "toy". The actions handed to the gate write
 * "passed" and "failed" into the same list, which shows outcome, order and repeats together. Many
 * effects come late, so the tests advance the time by set amounts between a touch and the look at
 * its result.
 */
#include <set>

#include "app/seams/parental_gate_state.h"
#include "engine/audio/audio_clip.h"
#include "engine/device/screen.h"
#include "engine/input/event_system.h"
#include "parents/gate/button_controller.h"
#include "parents/gate/gate_popup.h"
#include "parents/gate/paretal_gate_title.h"
#include "tests/support/app_test.h"
#include "tests/support/text_fit.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The point has to lie off the panel and over the "Toy" button: it touches the gate's background
// while the gate is shown and the button once it is gone.
constexpr Pixel kBesideThePanel{10, 10};

class ParentalGateTest : public AppTest {
 protected:
  // One button covers the scene below the gate.
  void Start(const RunOptions& options = {}) {
    LaunchInto(
        [this](Scene& scene) {
          AddStandardEventSystem(scene);
          AddButton(AddCanvas(scene, "Below"), "Toy", kWhite, Place::Stretch(), 0)
              .onClick.Subscribe(scene, Note("toy"));
        },
        options);
  }

  static ParentalGateMath& Gate() { return *ParentalGateMath::instance; }
  std::function<void()> Note(std::string what) {
    return [this, what] { _happened.push_back(what); };
  }
  void Show(bool withAnimation = false) {
    Gate().Show(Note("passed"), Note("failed"), withAnimation);
    Step();
  }
  // Keys are found by their digit and tapped from the highest place down: 42 taps "4" and then
  // "2", while 0 is a single tap on "0".
  void Type(int number) {
    for (const char digit : std::to_string(number)) Tap(std::string(1, digit));
  }
  std::string Typed() const { return Seen("GateAnswerTens").text + Seen("GateAnswerUnits").text; }

  std::vector<std::string> _happened;
};

TEST_F(ParentalGateTest, TheRightSumOpensItASecondLaterAndTheSceneIsFreeAgain) {
  Start();
  Show(/*withAnimation=*/true);
  EXPECT_TRUE(TheParentalGateState().IsPopupShown());
  Advance(800ms);
  EXPECT_THAT(SoundsPlayed(), Contains(StartsWith("title-")));

  Type(GateAnswer());
  // The two waits bracket the second: nothing may be reported 900 ms after the last digit, and the
  // success must be there by 1100 ms.
  Advance(900ms);
  EXPECT_THAT(_happened, IsEmpty());
  Advance(200ms);
  EXPECT_THAT(_happened, ElementsAre("passed"));
  EXPECT_THAT(SoundsPlayed(), Contains("correct"));
  EXPECT_FALSE(TheParentalGateState().IsPopupShown());

  Advance(200ms);
  EXPECT_EQ(Seen("GateDimLayer").alpha, 0);
  Tap(kBesideThePanel);
  EXPECT_THAT(_happened, ElementsAre("passed", "toy"));
}

TEST_F(ParentalGateTest, NothingButTheRightSumPassesIt) {
  Start();
  Show();
  std::set<int> asked;
  // Makes 13 guesses: 10, 17, 24 and so on up to 94. One that happens to be the answer is left
  // out, and since nothing was typed, the same sum stays for the next guess.
  for (int guess = 10; guess <= 99; guess += 7) {
    const int answer = GateAnswer();
    asked.insert(answer);
    if (guess == answer) continue;
    Type(guess);
    // Neither the keys nor the background answer while the panel shakes.
    Type(answer);
    Tap(kBesideThePanel);
    Advance(1800ms);
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(Seen("GateLeftTens").alpha, 1);
  }
  EXPECT_THAT(_happened, IsEmpty());
  EXPECT_THAT(SoundsPlayed(), Contains("wrong"));
  EXPECT_GT(asked.size(), 5u);

  PassTheGate();
  EXPECT_THAT(_happened, ElementsAre("passed"));
}

TEST_F(ParentalGateTest, ALeadingZeroIsReplacedAndADigitCanBeErased) {
  Start();
  Show();
  Press("9");
  EXPECT_EQ(ObjectNamed("9/GateKeyLabel").Require<Text>().GetColor(),
            ButtonController::kPressedColor);
  Release();
  Advance(300ms);
  EXPECT_EQ(Typed(), "9");
  EXPECT_EQ(Seen("GateClear").alpha, 1);
  EXPECT_EQ(Seen("GateAnswerTens/GateCursor").alpha, 0);
  EXPECT_GT(Seen("GateAnswerUnits/GateCursor").alpha, 0.5f);

  Tap("GateClear");
  Advance(300ms);
  EXPECT_EQ(Typed(), "");
  EXPECT_EQ(Seen("GateClear").alpha, 0);

  // The zero must give up its place to the digit after it. If it stayed as the tens, an answer of
  // 42 would fill the two fields with 0 and 4, and the gate would not open.
  Type(0);
  PassTheGate();
  EXPECT_THAT(_happened, ElementsAre("passed"));
  EXPECT_THAT(SoundsPlayed(), Not(Contains(StartsWith("title-"))));
}

TEST_F(ParentalGateTest, TheCloseButtonTheBackgroundAndTheBackKeyGiveUpOnceItHasFlownIn) {
  Start();
  const std::function<void()> ways[] = {[&] { Tap("GateClose"); }, [&] { Tap(kBesideThePanel); },
                                        [&] { PressBack(); }};
  for (const auto& giveUp : ways) {
    _happened.clear();
    Show(/*withAnimation=*/true);
    // Half a second is too early: the gate is still flying in and has to ignore the attempt, so it
    // is still shown a second later. The same action then closes it.
    Advance(500ms);
    giveUp();
    Advance(1s);
    EXPECT_TRUE(Gate().isPopupShown);

    giveUp();
    Advance(600ms);
    EXPECT_FALSE(Gate().isPopupShown);
    Advance(1s);
    // A back key after the gate has closed must not report a second time, which is why the list
    // may hold just one "failed".
    PressBack();
    Advance(1s);
    EXPECT_THAT(_happened, ElementsAre("failed"));
  }
}

TEST_F(ParentalGateTest, ARightAnswerIsNoFailureEvenWithoutASuccessAction) {
  Start();
  Gate().Show({}, Note("failed"), true);
  PassTheGate();
  EXPECT_THAT(_happened, IsEmpty());
}

TEST_F(ParentalGateTest, ShowingItAgainStartsAfreshWhateverItWasDoing) {
  Start();
  // Each action leaves something unfinished when the gate is shown again 400 ms later: half an
  // answer, the shake after a mistake, the delay before success, or the closing. 99 is a sure
  // mistake, as no sum goes beyond 88.
  const std::function<void()> doings[] = {[&] { Type(7); }, [&] { Type(99); },
                                          [&] { Type(GateAnswer()); }, [&] { Tap("GateClose"); }};
  for (const auto& doing : doings) {
    Show();
    doing();
    Advance(400ms);
    Show();
    const int answer = GateAnswer();
    // Long enough for whatever the first showing had pending. A leftover timer would by now have
    // reported, closed the gate or changed the sum.
    Advance(2s);
    EXPECT_THAT(_happened, IsEmpty());
    EXPECT_TRUE(Gate().isPopupShown);
    EXPECT_EQ(GateAnswer(), answer);
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(Seen("GateClear").alpha, 0);
    EXPECT_EQ(Seen("GatePlus").alpha, 1);
    EXPECT_THAT(Seen("GatePanel").position, IsNear(Vec2(640, 400)));
  }
}

TEST_F(ParentalGateTest, AnActionMayShowItAgainAndEndsWithItsOwner) {
  Start();
  SceneObject& owner = Scenes::Active().AddObject("Owner");
  // The failure action shows the gate from within its own closing, so that closing must neither
  // hide the new showing nor drop its action.
  Gate().Show({}, [&] { Gate().ShowFor(owner, Note("passed")); }, false);
  Tap("GateClose");
  Advance(1s);
  EXPECT_TRUE(Gate().isPopupShown);

  Type(GateAnswer());
  // The owner goes during the second between the right answer and the success. The gate still has
  // to close, but without calling an action that belonged to the destroyed object.
  owner.Destroy();
  Advance(1500ms);
  EXPECT_FALSE(Gate().isPopupShown);
  EXPECT_THAT(_happened, IsEmpty());
}

// As the update pop-up does: its caller is kept, but the scene that it was shown over goes.
TEST_F(ParentalGateTest, ASumSolvedJustBeforeItsSceneIsLeftLetsNothingThrough) {
  Start();
  Scenes::Register("Next", AddStandardEventSystem);
  SceneObject& kept = Scenes::Active().AddObject("Kept");
  // This owner survives the change of scene, so the loss of the scene alone has to turn the solved
  // sum into a failure.
  kept.KeepAcrossScenes();
  Gate().ShowFor(kept, Note("passed"), Note("failed"), /*withAnimation=*/false);
  Step();

  Type(GateAnswer());
  Advance(300ms);
  Scenes::Load("Next");
  Advance(1500ms);
  EXPECT_FALSE(Gate().isPopupShown);
  EXPECT_THAT(_happened, ElementsAre("failed"));

  // Shown in this scene, it lets through again.
  Show();
  Type(GateAnswer());
  Advance(1100ms);
  EXPECT_THAT(_happened, ElementsAre("failed", "passed"));
}

// On this screen, rounding puts a touch on the top or the bottom row a hair off the gate's canvas.
TEST_F(ParentalGateTest, ItCoversTheScreenToItsVeryEdges) {
  Start();
  // Lets the toy take touches a little beyond its own edge. Without the margin, a touch that
  // slipped past the gate there could hit nothing, and the test would prove nothing.
  FindObject("Toy")->Get<Image>()->touchMargin = 50;
  Resize({640, 360});
  Step();
  Show();
  for (const Pixel& pixel : {Pixel{57, 0}, Pixel{57, 360}, Pixel{0, 57}, Pixel{640, 57}})
    Tap(pixel);
  EXPECT_THAT(_happened, IsEmpty());
}

TEST_F(ParentalGateTest, WhileHiddenNoneOfItIsSeenOrTouched) {
  Start();
  for (const char* when : {"before it was ever shown", "after it has closed"}) {
    SCOPED_TRACE(when);
    for (const UiRect* part : Gate().Object().GetAllInChildren<UiRect>()) {
      EXPECT_EQ(Sight(part->Object()).alpha, 0) << part->Object().Name();
    }
    _happened.clear();
    for (const Pixel pixel : {Pixel{640, 600}, kBesideThePanel}) Tap(pixel);
    EXPECT_THAT(_happened, ElementsAre("toy", "toy"));

    Show();
    Tap("GateClose");
    Advance(1s);
  }
}

// The coroutine is suspended until the gate has its outcome, so the vector behind the pointer has
// to outlive that wait.
Task<> Ask(std::vector<bool>* results) {
  results->push_back(
      co_await ParentalGateExtensions::ShowAsync(ParentalGate::GetInstance(false), false));
}

TEST_F(ParentalGateTest, ItCanBeAwaited) {
  Start();
  std::vector<bool> results;
  Gate().Run(Ask(&results));
  PassTheGate();
  Step();
  Gate().Run(Ask(&results));
  Tap("GateClose");
  Advance(1s);
  EXPECT_THAT(results, ElementsAre(true, false));
}

TEST_F(ParentalGateTest, EverySumHasATwoDigitAnswerAndOnlyTheDifficultOneAddsTens) {
  Start();
  for (int i = 0; i < 100; ++i) {
    const bool isDifficult = i % 2 == 0;
    // Sets the difficult level in both kinds of round, so that in the odd ones only the argument
    // of GetInstance can bring back the easy one.
    Gate().SetDifficultyLevel(true);
    if (!isDifficult) ParentalGate::GetInstance(false);
    Gate().Show({}, {}, false);
    EXPECT_EQ(IsActive("GateRightTens"), isDifficult);
    EXPECT_THAT(GateAnswer(), testing::AllOf(testing::Ge(21), testing::Le(isDifficult ? 88 : 78)));
  }
}

TEST_F(ParentalGateTest, ASecondGateGivesWayToTheFirst) {
  Start();
  // Taken before the second scene opens, because Gate() would follow the instance if the newcomer
  // replaced it.
  const Ref<ParentalGateMath> first = Gate();
  Open([](Scene& scene) { AddParentalGate(scene); });
  Step();
  EXPECT_THAT(FindAll<ParentalGateMath>(), ElementsAre(first));
}

TEST_F(ParentalGateTest, ItIsWholeOnEveryScreenWithBigKeys) {
  Start();
  const IVec2 screens[] = {{2048, 1536}, {1280, 800}, {2400, 1080}, {1080, 2400}, {1536, 2048}};
  for (const IVec2& screen : screens) {
    Resize(screen);
    Screen::SetOrientation(screen.x > screen.y ? ScreenOrientation::LandscapeLeft
                                               : ScreenOrientation::Portrait);
    Show();
    for (const char* name : {"GateRim", "GateClose"}) {
      const Rect box = *Seen(name).box;
      EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= screen.x &&
                  box.max.y <= screen.y)
          << name << " at " << screen.x << "x" << screen.y;
    }
    // A key must be wider than an eighth of the shorter side, which is 135 pixels on the 1080x2400
    // screen.
    EXPECT_GT(Seen("5").box->Size().x, std::min(screen.x, screen.y) / 8);
  }
}

TEST_F(ParentalGateTest, EveryLanguageHasTextsThatFitAndFiveVoiceOvers) {
  Start();
  Show();
  ExpectTextsFitInEveryLanguage(Gate().Object());

  std::vector<std::string> codes{"en-GB"};
  for (const Language& language : Languages::All()) codes.emplace_back(language.code);
  for (const std::string& code : codes) {
    for (const char number : std::string("12345")) {
      const float seconds = AudioClip("localization/" + code + "/title-" + number).Length();
      // A voice that cannot read its text spells it out, at great length.
      EXPECT_TRUE(seconds > 0.5f && seconds < 4) << code << " " << number << ": " << seconds;
    }
  }
}

TEST_F(ParentalGateTest, TheTitleOfTheTableIsInReadingOrder) {
  Start({.locale = "he"});
  Text& text = AddText(ObjectNamed("Below"), "Title", "");
  auto& title = text.Object().Add<ParetalGateTitle>();
  title.LocalizeTitle();
  EXPECT_EQ(text.GetText(), "פתרו את הבעיה כדי להמשיך");

  Localization::SetLanguage("Thai");
  title.LocalizeTitle();
  EXPECT_EQ(text.Style().font, Fonts::kThai);
}

}  // namespace
}  // namespace Korrelo::Lumeta
