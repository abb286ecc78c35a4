/*
 * Puts in the Thai text first and then, for a non-zero uniqueNumber, starts a coroutine that sizes
 * the label and its parent's frame from the label's preferred width.
 */
#include "menu/localization/hard_coded_thai.h"

#include "engine/localization/localization.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {
namespace {

void SetWidthDelta(UiRect& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }

}  // namespace

void HardCodedThai::OnStart() {
  if (Localization::CurrentLanguageCode() == "th") textHolder->SetText(text);
  if (uniqueNumber != 0) Run(SetSizeRatio());
}

Routine HardCodedThai::SetSizeRatio() {
  // The width is measured a frame later, when OnStart has already set the text.
  co_await NextFrame();
  UiRect& frame = Ref(Object().Parent())->Require<UiRect>();
  UiRect& label = textHolder->Object().Require<UiRect>();
  const float width = textHolder->PreferredWidth();

  SetWidthDelta(frame, 0.9f * width);
  frame.SetAnchoredX(0.45f * width);
  SetWidthDelta(label, width);
  // At a width of 800 the frame is 720 wide at x 360, and the label goes to about 326.5.
  if (width > 700) {
    label.SetAnchoredX(width / 2.45f);
  } else if (width < 500) {
    label.SetAnchoredX(width / 2.1f);
  } else if (width > 500 && width < 650) {
    label.SetAnchoredX(width / 2.3f);
  }

  const std::string code = Localization::CurrentLanguageCode();
  if ((code == "hi" && uniqueNumber == 3) ||
      (code == "zh-CN" && (uniqueNumber == 2 || uniqueNumber == 3))) {
    // Overrides the values set above: at a width of 700 the frame grows from 630 to 700, and the
    // label moves to 400.
    SetWidthDelta(frame, width);
    frame.SetAnchoredX(0.5f * width);
    label.SetAnchoredX(width / 1.75f);
  }
}

}  // namespace Korrelo::Lumeta
