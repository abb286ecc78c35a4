/*
 * Rebuilds a layout group one frame after it is asked to, both at creation and, in the derived
 * class, on a language change. Without a group a request does nothing.
 */
#include "menu/localization/layout_rebuilders.h"

#include "engine/localization/localization.h"
#include "engine/ui/layout.h"

namespace Korrelo::Lumeta {

void LayoutGroupRebuildOnEnable::OnCreate() {
  if (!_layoutGroup) _layoutGroup = Object().Get<LayoutGroup>();
  RebuildLayout();
}

void LayoutGroupRebuildOnEnable::RebuildLayout() {
  if (_layoutGroup) Run(RebuildLayoutAsync());
}

Task<> LayoutGroupRebuildOnEnable::RebuildLayoutAsync() {
  co_await NextFrame();
  Layout::RebuildNow(_layoutGroup->GetRect());
}

void TextLayoutGroupRebuilder::OnCreate() {
  // The base goes first, as it finds the group that later rebuilds use.
  LayoutGroupRebuildOnEnable::OnCreate();
  Localization::Localized().Subscribe(*this, [this] { RebuildLayout(); });
}

}  // namespace Korrelo::Lumeta
