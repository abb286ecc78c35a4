/*
 * Builds the settings page: a grid of cards for music, sounds, orientation, notifications and
 * theme, with a picture in the spare room below. AddSettingRow makes each card and returns
 * references to it and its label; the caller then adds the control and stores the parts in the
 * SettingsController. Switches flip themselves and then call a method of that controller. The
 * orientation buttons work through an event whose response turns the screen, while FollowsScreen
 * keeps them in step when the device is turned.
 */
#include <utility>

#include "app/ui_kit/sound_player.h"
#include "parents/for_parents/pages.h"
#include "parents/for_parents/style.h"
#include "parents/layout/grid_adjusters.h"
#include "parents/pages/settings_controller.h"

namespace Korrelo::Lumeta::ForParents {
namespace {

// Keeps the pressed orientation button true when the device itself is turned.
class FollowsScreen : public Component {
 protected:
  void OnUpdate() override {
    const bool upright = Adjuster::IsVertical();
    // The exchange stores the new state and returns the old one, so the rest runs only on a
    // change. As the field starts false, an upright screen counts as a change at the first update
    // and selects the vertical button.
    if (std::exchange(_wasUpright, upright) == upright) return;
    auto& toggle = Object().Require<OrientationToggleBehaviour>();
    toggle.Select(upright ? *toggle._buttonVertical : *toggle._buttonHorizontal);
  }

 private:
  bool _wasUpright = false;
};

// A picture for a tall screen's spare room, which asks for none itself.
class ShownIfItFits : public UiComponent {
 protected:
  void OnLateUpdate() override {
    // The comparison turns into an alpha of 1 or 0, and an exact fit still shows. The object stays
    // active even when invisible, so the check goes on and the picture can return.
    Object().Require<Image>().SetAlpha(GetRect().Height() <= GetRect().ParentRect()->Height());
  }
};

void AddDecoration(SceneObject& page) {
  UiRect& spare = AddRect(page, "SpareRoom", {});
  LayoutOf(spare).flexibleHeight = kTakesTheSpareRoom;
  Image& picture = AddImage(spare, "Singing", "for_parents/singing");
  // Invisible until the first check, so it does not flash on a screen that is too small.
  picture.SetAlpha(0);
  picture.raycastTarget = false;
  picture.Object().Add<ShownIfItFits>();
}

// A card with an icon and a label. Its control is added after them.
struct Row {
  // References to objects of the scene, which owns them.
  SceneObject& card;
  SceneObject& label;
};

Row AddSettingRow(UiParent grid, const std::string& name, const std::string& icon,
                  std::string term) {
  SceneObject& card = AddCard(grid, name + "Row").Object();
  SetUpLine(card.Add<RowLayout>(),
            {.spacing = 16, .padding = Padding::Sides(26, 12), .align = Anchor::kLeft});
  AddIcon(card, "Icon", "for_parents/" + icon, 72);
  TextLook look = kHeadingLook;
  look.size = 30;
  look.minSize = 18;
  LinearLayout& label = AddHeldLabel(card, "Label", std::move(term), look);
  // The label takes the row's spare width, which moves a control added later to the far end.
  ShareWidth(label);
  // Returns the label's holder, not the text itself.
  return {card, label.Object()};
}

StateButton& AddStateButton(UiParent row, std::string name, Vec2 size, float radius, Color color,
                            Color pressedColor) {
  Image& plate = AddPanel(row, std::move(name), color, Place::Sized(size.x, size.y));
  plate.Rounded(radius);
  // Stops a narrow row from squeezing the button below its drawn width.
  LayoutOf(plate).minWidth = size.x;
  plate.Object().Add<SoundPlayer>();
  auto& button = plate.Object().Add<StateButton>();
  button._stateColor = pressedColor;
  return button;
}

StateButton& AddSwitch(UiParent row, std::string name, SettingsController& settings,
                       void (SettingsController::*onFlipped)()) {
  // The pressed state means off here: the plate starts in the accent colour and turns to the off
  // colour. The orientation buttons pass the two colours the other way round, since there the
  // pressed one is the chosen one.
  StateButton& button = AddStateButton(row, std::move(name), {108, 62}, 31, kAccent, kOffColor);
  button.GetImage()->touchMargin = 28;
  auto& switcher = button.Object().Add<Switcher>();
  // The knob starts at the on side. Half of 108 less the knob's 25 leaves 29, so 23 keeps a margin
  // of 6, the same as above and below it: (62 - 50) / 2. The sign flips for languages read from
  // the right.
  const float onX = Localization::IsRightToLeft() ? -23 : 23;
  switcher._slider =
      AddPanel(button, "Knob", kWhite, Place::Centered({onX, 0}, {50, 50})).Rounded(25).GetRect();
  button.onClick.Subscribe(settings, [&settings, &switcher, onFlipped] {
    // Flips first, so the controller's method runs with the switch already in its new state.
    switcher.ChangeState();
    (settings.*onFlipped)();
  });
  return button;
}

void AddOrientationButtons(SceneObject& row) {
  auto& toggle = row.Add<OrientationToggleBehaviour>();
  const auto add = [&](const char* name, float degrees) -> StateButton& {
    StateButton& button = AddStateButton(row, name, {80, 80}, 20, kOffColor, kAccent);
    // One picture serves both buttons, a quarter turn making it the horizontal device.
    AddImage(button, "Device", "for_parents/device").Object().SetLocalRotation(degrees);
    button.onClick.Subscribe(toggle, [&toggle, &button] { toggle.Toggle(button); });
    return button;
  };
  toggle._buttonHorizontal = add("Horizontal", 90);
  toggle._buttonVertical = add("Vertical", 0);
  // Must exist before the listener below, which is constructed with it.
  toggle._orientationEvent = std::make_shared<GameEvent>();

  row.Add<GameEventListener>(toggle._orientationEvent)._response.Subscribe(toggle, [&toggle] {
    // Reads the vertical button when the event arrives, so the screen follows the selection at
    // that moment. Anything but a pressed vertical button means landscape.
    Screen::SetOrientation(toggle._buttonVertical->IsPressedState()
                               ? ScreenOrientation::Portrait
                               : ScreenOrientation::LandscapeLeft);
  });
  row.Add<FollowsScreen>();
}

void AddNotificationButton(SceneObject& row, SettingsController& settings) {
  SceneObject& arrow = AddIcon(row, "Arrow", "for_parents/fold", 56).Object();
  // The picture is the one that questions use for folding, turned a quarter towards the end of the
  // line, which is the other side when reading from the right.
  arrow.SetLocalRotation(Localization::IsRightToLeft() ? 90 : -90);
  row.Add<SoundPlayer>();
  // The button sits on the card itself, so the whole row opens the settings and not just the
  // arrow.
  row.Add<Button>().onClick.Subscribe(settings, [&settings] { settings.OpenSettings(); });
}

}  // namespace

void BuildSettingsPage(SceneObject& page) {
  MakePage(page);
  auto& settings = page.Add<SettingsController>();
  AddLabel(page, "Title", "parents-settings", kTitleLook);
  GridLayout& grid = AddGrid(page, "Rows", {.cellSize = {480, 120}, .spacing = {40, 48}}, {});
  // One cell of 480 and its gap of 40 make 520, so the two numbers belong together.
  grid.Object().Add<Grid2in1Adjuster>()._idealCellSize = 520;

  const Row music = AddSettingRow(grid, "Music", "music", "parents-music");
  settings._musicLabel = music.label;
  settings._musicSwitcher =
      AddSwitch(music.card, "MusicSwitch", settings, &SettingsController::OnMusicSwitchPressed);

  const Row sounds = AddSettingRow(grid, "Sounds", "sounds", "parents-sounds");
  settings._sfxLabel = sounds.label;
  settings._sfxSwitcher =
      AddSwitch(sounds.card, "SoundSwitch", settings, &SettingsController::OnSFXSwitchPressed);

  const Row screen = AddSettingRow(grid, "Orientation", "turn", "parents-screen");
  settings._orientationLabel = screen.label;
  // The whole card, not only the two buttons, so the controller handles the row as one.
  settings._orientationButtons = screen.card;
  AddOrientationButtons(screen.card);

  AddNotificationButton(AddSettingRow(grid, "Notifications", "bell", "parents-notifications").card,
                        settings);

  // The label starts empty; its holder goes to the controller like those of the other rows.
  const Row theme = AddSettingRow(grid, "Theme", "theme", "");
  settings._thematicModeLabel = theme.label;
  settings._thematicModeToggle =
      AddSwitch(theme.card, "ThemeSwitch", settings, &SettingsController::OnThematicTogglePressed);

  // Has to come before the page end, so that the spare room lies between the rows and the footer.
  AddDecoration(page);
  AddFooter(AddPageEnd(page));
}

}  // namespace Korrelo::Lumeta::ForParents
