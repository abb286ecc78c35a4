/*
 * Builds the pop-up's objects and hands them to ThematicPopUp through its fields. Build makes the
 * canvas, the blackout and a panel placed below the screen, and AddCard fills the panel with the
 * texts, the picture and the buttons. The two texts get their terms later, in ShowPopup, which
 * also starts the slide that moves _rect and fades _blackout.
 */
#include "app/palette/palette.h"
#include "engine/ui/build.h"
#include "menu/theme/thematic_pop_up.h"

namespace Korrelo::Lumeta {
namespace {

// Over a scene's own UI, and under the quit pop-up.
constexpr int kOrder = 400;
constexpr Vec2 kCardSize{1000, 860};

void AddCard(ThematicPopUp& popUp, UiRect& panel) {
  Image& card = AddPanel(panel, "Card", Palette::kCream, Place::Centered({0, 40}, kCardSize));
  card.Rounded(76);
  popUp._headerTitleLocalize =
      AddLocalizedText(card, "ThemeHeader", "", Place::Against(Anchor::kTop, {0, -24}, {800, 116}),
                       {.size = 68, .minSize = 36, .color = Palette::kRedShade, .bold = true});

  Image& picture = AddImage(card, "Picture", "theme/snow", Place::Against(Anchor::kTop, {0, -150}));
  SceneObject& dancer = AddRect(picture, "Dancer", Place::At(Anchor::kBottom, {-10, 44})).Object();
  dancer.SetScale(0.8f);
  popUp._animation = dancer.Add<UiSkeleton>("theme/dancer");

  popUp._bottomTextLocalize = AddLocalizedText(
      card, "ThemeQuestion", "", Place::Against(Anchor::kTop, {0, -634}, {900, 110}),
      {.size = 52, .minSize = 32, .color = Palette::kInk, .bold = true});
  popUp._declineButton =
      AddButton(card, "ThemeDecline", "ui/cross", Place::At(Anchor::kBottom, {-170, 0}, {190, 0}));
  popUp._acceptButton =
      AddButton(card, "ThemeAccept", "ui/tick", Place::At(Anchor::kBottom, {170, 0}, {190, 0}));
  popUp._closeButton =
      AddButton(card, "ThemeClose", "ui/close", Place::At(Anchor::kTopRight, {-30, -30}, {112, 0}));
}

void Build(SceneObject& root, std::shared_ptr<const ThematicEventSettings> event) {
  MakeCanvas(root, {.order = kOrder, .referenceSize = {1080, 1080}, .showWholeReference = true});
  auto& popUp = root.Add<ThematicPopUp>();
  popUp._thematicEventSettings = std::move(event);
  popUp._popUpMusic = AudioClip("theme/sounds/jingle");
  popUp._clickSound = AudioClip("sounds/click");
  popUp._graphicRaycaster = root.Require<CanvasRaycaster>();
  // The blackout covers the canvas even while it is transparent and could catch touches meant for
  // the scene, so this stays off until TogglePopup switches it on.
  popUp._graphicRaycaster->SetEnabled(false);

  // One object does two jobs: its button closes the pop-up, and its image is what TogglePopup
  // fades between alpha 0 and _blackOutFade.
  popUp._blackoutButton =
      AddButton(root, "ThemeBlackout", Palette::kInk.WithAlpha(0), Place::Stretch(), 0);
  popUp._blackoutButton->showsPress = false;
  popUp._blackout = popUp._blackoutButton->GetImage();
  // The card sits 40 above the panel's centre, so it starts with its centre at -1160 and its top
  // at -1160 + 430 = -730, under the reference canvas's lower edge at -540.
  popUp._rect = AddRect(root, "ThemePanel", Place::Centered({0, popUp._hiddenPosition}, kCardSize));
  AddCard(popUp, *popUp._rect);
}

}  // namespace

Template ThematicPopUpTemplate(std::shared_ptr<const ThematicEventSettings> event) {
  // The pointer is copied into each Build and not moved out, so the template can be built more
  // than once, with the settings shared.
  return {"ThematicPopUp", [event = std::move(event)](SceneObject& root) { Build(root, event); }};
}

}  // namespace Korrelo::Lumeta
