/*
 * Builds the quit pop-up: a canvas with a blackout, and a panel with the card, title and two
 * answer buttons. BuildPopup creates the parts, adds the QuitGamePopup component to the panel and
 * hands it the references and terms it works with. The pop-up switches the blackout's raycaster,
 * and the canvas's ModalLayer reads it to tell whether the pop-up is up.
 */
#include "app/palette/palette.h"
#include "app/quit_popup/quit_game_popup.h"
#include "app/ui_kit/sound_player.h"
#include "engine/input/modal_layer.h"
#include "engine/localization/reading_direction.h"
#include "engine/scene/template.h"
#include "engine/ui/build.h"

namespace Korrelo::Lumeta {
namespace {

// Over a scene's own UI, and under the scene transition.
constexpr int kOrder = 500;
constexpr Vec2 kCardSize{960, 820};
constexpr float kCardRadius = 76;
// The equal and opposite insets move the shade 14 units down without changing its size, so it
// shows below the face.
constexpr Padding kCardShadeShift{.top = 14, .bottom = -14};

Image& AddBlackout(Canvas& canvas) {
  Image& blackout = AddPanel(canvas, "Blackout", Palette::kInk.WithAlpha(0));
  blackout.Object().Add<Canvas>();
  // Off until the pop-up is shown, since even a clear blackout would otherwise catch touches meant
  // for the scene below.
  blackout.Object().Add<CanvasRaycaster>().SetEnabled(false);
  return blackout;
}

// The buttons hang over the card's lower edge. Yes is the last, in the order of reading.
Button& AddAnswer(UiRect& card, std::string name, Sprite sprite, float x) {
  Button& button =
      AddButton(card, std::move(name), sprite,
                Localization::ForReading(Place::At(Anchor::kBottom, {x, 10}, {220, 0})));
  button.Object().Add<SoundPlayer>();
  return button;
}

QuitGamePopup& BuildPopup(Scene& scene) {
  Canvas& canvas =
      AddCanvas(scene, "QuitCanvas",
                {.order = kOrder, .referenceSize = {1080, 1080}, .showWholeReference = true});
  Image& blackout = AddBlackout(canvas);
  // Up from the moment the blackout starts to catch touches until it stops.
  canvas.Object().Add<ModalLayer>().isUp = [catcher =
                                                Ref(blackout.Object().Get<CanvasRaycaster>())] {
    return catcher && catcher->IsEnabled();
  };
  UiRect& panel = AddRect(canvas, "QuitGamePopup", Place::Sized(kCardSize.x, 1000));
  // In the panel's span of -500 to 500 the card reaches from -358 to 462, which leaves room below
  // it for the overhanging buttons.
  UiRect& card = AddRect(panel, "Card", Place::Centered({0, 52}, kCardSize));
  AddPanel(card, "Shade", Palette::kCreamShade, Place::Stretch(kCardShadeShift))
      .Rounded(kCardRadius);
  AddPanel(card, "Face", Palette::kCream).Rounded(kCardRadius);
  AddImage(card, "Goodbye", "ui/goodbye", Place::Against(Anchor::kTop, {0, -40}));

  auto& popup = panel.Object().Add<QuitGamePopup>();
  popup.blackout = blackout;
  popup._titleLocalize =
      AddLocalizedText(card, "QuitTitle", "", Place::Against(Anchor::kTop, {0, -536}, {860, 140}),
                       {.size = 72, .minSize = 40, .color = Palette::kInk, .bold = true});
  popup._titleTerm = "quit-title";
  popup._fontTerm = "font";
  popup.declineButton = AddAnswer(card, "QuitDecline", "ui/cross", -190);
  popup.declineButton->onClick.Subscribe(popup, [&popup] { popup.HidePopup(); });
  popup.acceptButton = AddAnswer(card, "QuitAccept", "ui/tick", 190);
  popup.acceptButton->onClick.Subscribe(popup, [&popup] { popup.OnAcceptClick(); });
  return popup;
}

}  // namespace

QuitGamePopup& AddQuitGamePopup(Scene& scene) {
  Ref<QuitGamePopup> popup;
  // QuitGamePopup's OnCreate reads blackout, which BuildPopup sets only after adding the
  // component, so the build has to run inside BuildWhole.
  BuildWhole([&] { popup = BuildPopup(scene); });
  return *popup;
}

}  // namespace Korrelo::Lumeta
