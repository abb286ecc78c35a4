/*
 * Works out the kind of device and its orientation, and puts off a layout to the end of the frame
 * in which the rectangle was resized.
 */
#include "app/ui_kit/adjuster.h"

#include "app/screen/screen_utils.h"
#include "engine/device/screen.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

bool Adjuster::IsTablet() { return !Lumeta::ScreenUtils::IsThisPhone(); }

bool Adjuster::IsHorizontal() { return Screen::Width() >= Screen::Height(); }

void Adjuster::OnAttach() {
  UiComponent::OnAttach();
  GetRect().resized.Subscribe(*this, [this] {
    // An object that is not active in the tree skips the layout for this resize.
    if (Object().IsActiveInTree()) Run(UpdateLayoutAtEndOfFrame());
  });
}

Routine Adjuster::UpdateLayoutAtEndOfFrame() {
  co_await EndOfFrame();
  UpdateLayout();
}

void TextAdjuster::UpdateLayout() {
  _textField->EditStyle().alignment = IsVerticalPhone() ? _alignment : _baseAlignment;
}

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit
