/*
 * Opens and closes a full-screen list of the debug console's actions. The list is read anew at
 * each opening, so an action registered while the panel is open appears only the next time.
 * Whether _panel refers to an object is the only record of the panel being open.
 */
#include "devtools/console/console_panel.h"

#include "app/palette/palette.h"
#include "engine/console/debug_console.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/build.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {
namespace {

// Over the parental gate, and under the scene transition.
constexpr int kOrder = 9500;

}  // namespace

void ConsolePanel::OnUpdate() {
  if (!Input::KeyPressed(Key{'C'})) return;
  if (_panel) {
    _panel->Destroy();
  } else {
    BuildWhole([this] { Open(); });
  }
}

void ConsolePanel::Open() {
  _panel = Object().AddChild("ConsolePanel");
  MakeCanvas(*_panel, {.order = kOrder, .referenceSize = {1440, 1080}, .showWholeReference = true});
  AddPanel(*_panel, "Blackout", Palette::kInk.WithAlpha(0.8f));
  ColumnLayout& list = AddColumn(*_panel, "Actions", {.spacing = 28, .align = Anchor::kCenter});
  for (const std::string& title : DebugConsole::ActionTitles()) {
    // At the reference width of 1440, a button of 1300 leaves 70 on either side.
    Button& button =
        AddButton(list, title, Palette::kTealShade, Place::Sized(1300, 120), /*cornerRadius=*/36);
    AddText(button, "Label", title, Place::Stretch(Padding::Sides(30, 0)),
            {.size = 44, .minSize = 24, .bold = true});
    // The title is captured by copy, because the handler runs long after the loop's reference has
    // ended.
    button.onClick.Subscribe(*this, [this, title] {
      _panel->Destroy();
      DebugConsole::RunAction(title);
    });
  }
}

}  // namespace Korrelo::Lumeta
