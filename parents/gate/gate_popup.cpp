/*
 * Builds the gate's pop-up as a tree of scene objects: a canvas that stays across scenes, a dimmed
 * layer and a panel with heading, sum strip and digit keys. AddParentalGate makes the root and
 * hands the panel to one helper for each part. The helpers store references to what they make in
 * ParentalGateMath and MathController, which drive the pop-up from then on. Names and child order
 * matter here, because those two classes find digits and cursors by them.
 */
#include "parents/gate/gate_popup.h"

#include "app/palette/palette.h"
#include "engine/input/modal_layer.h"
#include "engine/localization/localized_text.h"
#include "engine/localization/reading_direction.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "parents/gate/button_controller.h"
#include "parents/gate/math_controller.h"

namespace Korrelo::Lumeta {
namespace {

// Above every screen and pop-up that it guards, below the scene transition.
constexpr int kOrder = 9000;
// It fits the short side of any screen, so one layout serves landscape and portrait.
constexpr Vec2 kPanelSize{880, 850};
// Five keys and four gaps are 5 * 152 + 4 * 14 = 816 units wide, the width of the sum's strip
// above them.
constexpr Vec2 kKeySize{152, 170};
constexpr float kKeyGap = 14;

const TextLook kSumLook{
    .size = 106, .color = Palette::kInk, .bold = true, .wrap = false, .font = Fonts::kRounded};

// The gate outlives a change of language, and is made before the first choice of one.
void FollowReading(SceneObject& object) {
  // Takes the placement that the object has now, so it must already be placed.
  object.Add<Localization::ReadingPlace>(object.Require<UiRect>().GetPlacement());
}

// The bears lead into the heading, and the close button ends it, in the order of reading. The sum
// below reads from the left in every language.
void AddHeading(UiRect& panel, ParentalGateMath& gate) {
  FollowReading(
      AddImage(panel, "GateBears", "gate/bears", Place::Against(Anchor::kTopLeft, {36, -30}))
          .Object());
  FollowReading(
      AddLocalizedText(panel, "GateHeading", "gate-heading",
                       Place::Against(Anchor::kTop, {88, -36}, {460, 84}),
                       {.size = 60, .minSize = 36, .color = Palette::kBlueShade, .bold = true})
          .Object());
  // The terms stay with the gate because Show sets them on the title again each time.
  gate._titleTerm = "gate-title";
  gate._fontTerm = "gate-font";
  gate._titleLocalize = AddLocalizedText(panel, "GateTitle", gate._titleTerm,
                                         Place::Against(Anchor::kTop, {88, -122}, {500, 106}),
                                         {.size = 40, .minSize = 28, .color = Palette::kInk});
  FollowReading(gate._titleLocalize->Object());
  gate.closeButton =
      AddButton(panel, "GateClose", "ui/close", Place::At(Anchor::kTopRight, {-46, -46}, {124, 0}));
  FollowReading(gate.closeButton->Object());
}

// Returns the digit's text, not the box around it. The cursor must remain the text's first child,
// since MathController looks it up as child 0. It starts transparent and shows only when it
// blinks.
Text& AddAnswerSlot(Image& strip, const std::string& name, float x) {
  Image& box = AddPanel(strip, name + "Box", Palette::kMist, Place::Centered({x, 0}, {96, 136}));
  Text& slot = AddText(box.Rounded(24), name, "", Place::Centered(), kSumLook);
  slot.SetColor(Palette::kBlueShade);
  AddText(slot, "GateCursor", "_", Place::Centered({0, 8}, {96, 160}), kSumLook).SetAlpha(0);
  return slot;
}

void AddSum(UiRect& panel, ParentalGateMath& gate) {
  Image& strip =
      AddPanel(panel, "GateSum", kWhite, Place::Against(Anchor::kTop, {0, -236}, {816, 180}));
  strip.Rounded(40);
  // The row gives up 362 of the strip's 816 units to the answer. It ends 46 to the right of the
  // centre, 10 short of the first answer box, which spans 56 to 152.
  RowLayout& row = AddRow(strip, "GateOperands", {.spacing = 2, .align = Anchor::kRight},
                          Place::Stretch({.right = 362}));
  // Stays empty until MathController writes a digit and fits the text's size to it.
  const auto addPiece = [&row](const char* name, const char* text) -> Ref<Text> {
    return AddText(row, name, text, Place::Centered(), kSumLook);
  };
  const auto addSign = [&row](const char* name, const char* sign) -> Ref<Text> {
    Text& text = AddText(row, name, sign, Place::Sized(90, 160), kSumLook);
    text.SetColor(Palette::kOrange);
    return text;
  };

  auto& math = strip.Object().Add<MathController>();
  math._mathColor = Palette::kBlueShade;
  auto& numbers = math._numbersText;
  // A braced list is evaluated from left to right, so the pieces join the row in the order in
  // which the sum is read. ShowTaskAgain brings them back in this order too. The signs have no
  // place in the numbers, as they stay the same.
  math._mathProblemText = {
      numbers[MathController::kLeftTens] = addPiece("GateLeftTens", ""),
      numbers[MathController::kLeftUnits] = addPiece("GateLeftUnits", ""),
      addSign("GatePlus", "+"),
      numbers[MathController::kRightTens] = addPiece("GateRightTens", ""),
      numbers[MathController::kRightUnits] = addPiece("GateRightUnits", ""),
      addSign("GateEquals", "="),
      numbers[MathController::kAnswerTens] = AddAnswerSlot(strip, "GateAnswerTens", 104),
      numbers[MathController::kAnswerUnits] = AddAnswerSlot(strip, "GateAnswerUnits", 208),
  };
  gate.mathController = math;
  gate.clearAnswerButton = AddButton(strip, "GateClear", "gate/clear", Place::Centered({332, 0}));
}

// Five columns put 1 to 5 in the first row and 6 to 0 in the second. Each key is named by its
// digit, which the gate turns back into a number when it subscribes to the clicks, so another name
// would break the input.
void AddKeys(UiRect& panel, ParentalGateMath& gate) {
  GridLayout& keys = AddGrid(
      panel, "GateKeys",
      {.cellSize = kKeySize, .spacing = Vec2(kKeyGap), .columns = 5, .align = Anchor::kCenter},
      Place::BottomBar(2 * kKeySize.y + kKeyGap, 54));
  for (const char digit : std::string_view("1234567890")) {
    Button& key = AddButton(keys, {digit}, "gate/key");
    // Half the gap, 7 units, on each key lets the touch areas of neighbours meet without
    // overlapping.
    key.GetImage()->touchMargin = kKeyGap / 2;
    key.Object().Add<ButtonController>().text =
        AddText(key, "GateKeyLabel", {digit}, Place::Stretch({.bottom = 14}),
                {.size = 100, .bold = true, .font = Fonts::kRounded});
    gate.numberButtons.emplace_back(key);
  }
}

}  // namespace

// The gate component is added first and its references are filled in afterwards. Its OnCreate uses
// them, so it must not run before this function is through.
ParentalGateMath& AddParentalGate(Scene& scene) {
  SceneObject& root = AddCanvas(scene, "ParentalGate", {.order = kOrder}).Object();
  auto& gate = root.Add<ParentalGateMath>();
  gate.canvasGroup = root.Add<CanvasGroup>(0.0f, /*blocks=*/false);
  // The layer counts as up while the root's group blocks input, which is from Show until the panel
  // has flown out. The group is held by a reference that is tested first, in case it has gone.
  root.Add<ModalLayer>().isUp = [group = gate.canvasGroup] { return group && group->blocksInput; };
  gate.canvasScaler = root.Require<CanvasScaler>();

  gate.layerCloseButton =
      AddButton(root, "GateDimLayer", Palette::kInk.WithAlpha(0.65f), Place::Stretch(), 0);
  gate.layerCloseButton->showsPress = false;

  UiRect& panel = AddRect(root, "GatePanel", Place::Centered({0, 0}, kPanelSize));
  // This second group switches the touches of the panel alone. While the panel moves, it can
  // refuse them and the root's group still keeps them from the screens below.
  panel.Object().Add<CanvasGroup>();
  AddPanel(panel, "GateRim", Palette::kCreamShade).Rounded(64);
  // The face ends 18 units above the rim's lower edge, so the rim shows there as a border.
  AddPanel(panel, "GateFace", Palette::kCream, Place::Stretch({.bottom = 18})).Rounded(64);
  gate.popupTransform = panel;

  AddHeading(panel, gate);
  AddSum(panel, gate);
  AddKeys(panel, gate);
  return gate;
}

}  // namespace Korrelo::Lumeta
