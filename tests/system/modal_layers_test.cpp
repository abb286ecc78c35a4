/*
 * Puts a modal layer over a scene, touches the screen and fails if anything beneath answers. The
 * table test pairs each layer with each screen size. Its fixture raises the layer before a touch,
 * notes the outbox and the camera as they stand, and afterwards turns each difference into text,
 * so that an empty string means silence. The two fade tests touch a game and the menu while the
 * transition's cover is partly dark, and each also makes a touch that must work, outside the fade.
 */
#include <fmt/format.h>

#include <functional>

#include "app/quit_popup/quit_game_popup.h"
#include "app/transition/scene_transition.h"
#include "engine/input/modal_layer.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "gameplay/props/neutral_objects.h"
#include "games/game18/game18.h"
#include "menu/main_menu/main_menu_controller.h"
#include "parents/gate/parental_gate_math.h"
#include "services/alerts/alert.h"
#include "services/alerts/alert_manager.h"
#include "services/update/update_app_data.h"
#include "services/update/update_app_popup_view.h"
#include "services/update/update_popup_layout.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::IsEmpty;

// It goes on under every layer.
constexpr const char* kMusic = "menu-melody";

// Apart from the first, these have odd sides, so that the middle falls between whole pixels: 643 /
// 2 is 321.5.
constexpr IVec2 kScreens[] = {{800, 600}, {643, 359}, {2401, 1081}, {2049, 1537}, {1279, 799}};

// Where a layer is put up, and how. `raise` is called before every touch, and puts it up again
// when a touch has taken it down, as a tap on a dim layer may.
struct Layer {
  const char* name;
  const char* scene;
  bool onGames;  // Over the menu's games, where a drag scrolls; else over its start screen.
  std::function<void()> raise;
};

SceneTransition& Overlay() { return SceneTransition::_instance(); }

void RaiseUpdatePopup(UpdateType type) {
  // This runs before every touch, so a card that is still up must not get a second one on top.
  if (FindObject("UpdateCard")) return;
  auto& view = Instantiate({"UpdatePopup", BuildUpdatePopup}).Require<UpdateAppPopupView>();
  view.SetType(type);
  view.SetLocalizationTerms({});
  view.Run(view.ShowPopupAsync({}));
}

const Layer kLayers[] = {
    {"Gate", "MainMenu", true,
     [] { ParentalGateMath::instance->Show({}, {}, /*withAnimation=*/false); }},
    {"QuitPopup", "MainMenu", false,
     [] {
       if (!QuitGamePopup::Instance->IsPopupShowed) QuitGamePopup::Instance->ShowPopup();
     }},
    {"SoftUpdate", "MainMenu", true, [] { RaiseUpdatePopup(UpdateType::Soft); }},
    {"ForcedUpdate", "MainMenu", true, [] { RaiseUpdatePopup(UpdateType::Force); }},
    {"Alert", "MainMenu", true,
     [] {
       if (AlertManager::Instance().IsShowing()) return;
       Alert("No internet connection", "Check the connection and try again.")
           .SetPositiveButton("OK", {})
           .Show();
     }},
    // Held as it is while it darkens the screen.
    {"TransitionCover", "MainMenu", true,
     [] {
       Overlay().SetRaycastTarget(true);
       Overlay().imageForTransition()->SetAlpha(0.72f);
     }},
    {"OnboardingFade", "Onboarding", false,
     [] {
       // The search includes inactive objects because a fade that has been switched off would
       // otherwise not be found and could not be raised again.
       for (const auto& fade : FindAll<Image>(Search::IncludeInactive)) {
         if (fade->Object().Name() != "FadeScreen" || !fade->Object().Parent()->IsActive())
           continue;
         fade->SetAlpha(1);
         fade->Object().SetActive(true);
       }
     }},
};

struct Case {
  // Points into kLayers, which lives as long as the program, so the parameter stays valid when the
  // test runs.
  const Layer* layer;
  IVec2 screen;
};

std::vector<Case> AllCases() {
  // Seven layers on five screens make 35 cases.
  std::vector<Case> cases;
  for (const Layer& layer : kLayers) {
    for (const IVec2& screen : kScreens) cases.push_back({&layer, screen});
  }
  return cases;
}

// The lines beside each edge and the edge line itself, where a touch at the very edge is
// reported, and the middle.
class ModalLayerTable : public AppTest, public testing::WithParamInterface<Case> {
 protected:
  const Layer& TheLayer() const { return *GetParam().layer; }
  float Width() const { return static_cast<float>(GetParam().screen.x); }
  float Height() const { return static_cast<float>(GetParam().screen.y); }

  void SetUpScene() {
    Launch({.scene = TheLayer().scene, .screen = GetParam().screen});
    if (TheLayer().onGames) MainMenuController::Instance->GoToGames();
    Advance(3s);
    Raise();
    Advance(1s);
    // Without a layer up, a scene that happens to stay silent would prove nothing.
    ASSERT_NE(ModalLayer::Top(), nullptr);
    Forget();
  }

  // What putting it up again does is not an answer.
  void Raise() {
    // The step gives the layer a frame to come up before the touch, and sounds made by then are
    // dropped.
    TheLayer().raise();
    Step();
    Forget();
  }

  void Forget() {
    ForgetSounds();
    // The outbox is not emptied, only its length is kept: with 2 entries now, Beneath reports from
    // index 2 on.
    _handedOver = Outbox().size();
    _cameraY = Camera::Main()->Object().Position().y;
  }

  // What answered the last touch from beneath.
  std::string Beneath(const std::string& touch) {
    // Time for an answer that comes late. The result is empty if there was none; if only the
    // camera moved in a drag, it is "drag along it: scroll".
    Advance(400ms);
    std::vector<std::string> answers;
    for (const std::string& sound : SoundsPlayed()) {
      if (sound != kMusic) answers.push_back("sound " + sound);
    }
    const std::vector<OutboxEntry> outbox = Outbox();
    for (std::size_t entry = _handedOver; entry < outbox.size(); ++entry) {
      answers.push_back("handed over " + outbox[entry].kind);
    }
    // A change that has begun but not ended still has the old scene's name, so the transition is
    // asked as well.
    if (SceneName() != TheLayer().scene || Overlay().IsChangingScene()) {
      answers.push_back("change of scene");
    }
    if (Camera::Main()->Object().Position().y != _cameraY) answers.push_back("scroll");
    for (const auto& prop : FindAll<NeutralObject>()) {
      if (prop->IsBehaviourActive()) answers.push_back(prop->Object().Name() + " set off");
    }
    // Starts afresh, so that an answer is blamed on one touch and not on the next one too.
    Forget();
    return answers.empty() ? "" : fmt::format("{}: {}", touch, fmt::join(answers, ", "));
  }

  void TapAndDragAlong(bool isRow, float line) {
    const float length = isRow ? Width() : Height();
    const auto at = [&](float along) { return isRow ? Pixel{along, line} : Pixel{line, along}; };
    constexpr int kSteps = 8;
    for (int step = 0; step <= kSteps; ++step) {
      // Nine taps, both ends included: on a row of an 800 wide screen they fall at 0, 100 and so
      // on to 800, which is the edge line itself.
      const float along = length * static_cast<float>(step) / kSteps;
      Raise();
      Tap(at(along));
      EXPECT_EQ(Beneath(fmt::format("tap at {}", along)), "");
    }
    // The last tap may have taken the layer down.
    Raise();
    Drag(at(0), at(length));
    EXPECT_EQ(Beneath("drag along it"), "");
  }

  std::size_t _handedOver = 0;
  float _cameraY = 0;
};

TEST_P(ModalLayerTable, NothingBeneathAnswersATouchAtTheEdgesOrInTheMiddle) {
  SetUpScene();
  // For a height of 600 these are 0, 1, 599 and 600.
  for (const float row : {0.0f, 1.0f, Height() - 1, Height()}) {
    SCOPED_TRACE(fmt::format("row {}", row));
    TapAndDragAlong(true, row);
  }
  for (const float column : {0.0f, 1.0f, Width() - 1, Width()}) {
    SCOPED_TRACE(fmt::format("column {}", column));
    TapAndDragAlong(false, column);
  }
  Raise();
  Tap(Pixel{Width() / 2, Height() / 2});
  EXPECT_EQ(Beneath("tap in the middle"), "");
  Raise();
  Drag(Pixel{Width() / 2, Height() * 0.8f}, Pixel{Width() / 2, Height() * 0.2f});
  EXPECT_EQ(Beneath("drag up the middle"), "");
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  // The test framework takes only letters, digits and underscores here, and each name must be
  // unique, as in "Gate_800x600".
  return fmt::format("{}_{}x{}", info.param.layer->name, info.param.screen.x, info.param.screen.y);
}

// With the prefix left empty, the test names begin with the fixture's name.
INSTANTIATE_TEST_SUITE_P(, ModalLayerTable, testing::ValuesIn(AllCases()), NameOf);

class TransitionFade : public AppTest {
 protected:
  static float CoverAlpha() { return Overlay().imageForTransition()->Alpha(); }
  void AdvanceUntilCoverIs(float alpha) {
    AdvanceUntil([alpha] { return CoverAlpha() >= alpha; }, 1s);
  }
};

// Back from a game: the paints are a prop that reads touches for itself, the pieces are dragged.
TEST_F(TransitionFade, InAGameNothingAnswersWhileTheScreenDarkens) {
  Launch({.scene = "Game_18"});
  Advance(3s);
  const std::string piece = The<Game18Controller>().GetTopShelfItem().at(0)->Name();
  const Vec2 home = PositionOf(piece);
  // Shows that the paints do answer a tap in the open, so that their silence below means
  // something.
  Tap("paints");
  Advance(1s);
  EXPECT_THAT(SoundsPlayed(), testing::Contains("splash"));
  PressBack();
  AdvanceUntilCoverIs(0.3f);
  // The splash from the first tap must not count against the taps under the cover.
  ForgetSounds();
  Tap("paints");
  Press(piece);
  SlideTo(Vec2(0, 0));
  // Checked while the finger is still down, since a piece that had followed it might go back home
  // on release.
  EXPECT_THAT(PositionOf(piece), IsNear(home));
  Release();
  EXPECT_THAT(SoundsPlayed(), IsEmpty());
  EXPECT_FALSE(ObjectNamed("paints").Require<NeutralObject>().IsBehaviourActive());
}

// Back in the menu, the games scroll under the finger once the screen has cleared, not before.
TEST_F(TransitionFade, InTheMenuNothingAnswersWhileTheScreenClears) {
  // Set before the launch, so that the menu is already in this state when the game returns to it.
  MainMenuController::s_MainMenuState = MainMenuState::FocusedOnGames;
  Launch({.scene = "Game_3"});
  Advance(2s);
  PressBack();
  AdvanceUntilScene("MainMenu", 2s);
  // The cover is clearing but not yet gone, so the drag and the tap below begin under it.
  AdvanceUntil([] { return CoverAlpha() < 0.7f; }, 1s);
  const auto height = [] { return Camera::Main()->Object().Position().y; };
  const float before = height();
  ForgetSounds();
  Drag(Pixel{640, 600}, Pixel{640, 100});
  Tap("Icon_3");
  // Lets the fade end and gives a late scroll or scene change time to show.
  Advance(2s);
  EXPECT_EQ(height(), before);
  EXPECT_THAT(SoundsPlayed(), IsEmpty());
  EXPECT_EQ(SceneName(), "MainMenu");

  // The same drag as before now moves the camera, so it was not the drag itself that failed to
  // scroll.
  Drag(Pixel{640, 600}, Pixel{640, 100});
  EXPECT_NE(height(), before);
}

}  // namespace
}  // namespace Korrelo::Lumeta
