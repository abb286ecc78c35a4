/*
 * Fills the carousel with seven instances of menuItem when it starts, and logs the name of each
 * item that is clicked.
 */
#include "devtools/test_scenes/test_scroll.h"

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void TestScroll::OnStart() {
  constexpr int kItems = 7;
  std::vector<Ref<SceneObject>> items;
  for (int i = 0; i < kItems; ++i) items.emplace_back(Instantiate(menuItem));
  CreateScrollView(items, /*space=*/100);
  SetTouchEnabled(true);
}

void TestScroll::OnItemClicked(SceneObject* item) {
  if (item) Log::Info("menu item: {}", item->Name());
}

}  // namespace Korrelo::Lumeta
