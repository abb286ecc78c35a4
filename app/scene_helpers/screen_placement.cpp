/*
 * Adjusts objects to the screen: one component follows the landscape side every frame, the other
 * moves its object when created, if the screen has a tablet's shape.
 */
#include "app/scene_helpers/screen_placement.h"

#include "app/screen/screen_utils.h"
#include "engine/device/screen.h"
#include "engine/ui/ui_rect.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void ChangeSpawnPosition::OnUpdate() {
  // In any other orientation neither call runs, so the last arrangement stays.
  if (Screen::Orientation() == ScreenOrientation::LandscapeRight) Arrange(5, -1);
  if (Screen::Orientation() == ScreenOrientation::LandscapeLeft) Arrange(4, -0.25f);
}

void ChangeSpawnPosition::Arrange(float shelfWidth, float x) {
  constexpr float kShelfHeight = 10;
  shelfImage->SetSizeDelta({shelfWidth, kShelfHeight});
  for (const auto& object : uiObjects) {
    // Only x is shared; each item keeps its own height.
    object->SetLocalPosition({x, object->LocalPosition().y});
    object->SetLocalDepth(0);
  }
}

void CustomLocation::MoveToAnotherLocation() {
  switch (ScreenUtils::GetScreenType()) {
    case ScreenType::Phone: Log::Info("IsPhone"); break;
    case ScreenType::LongPhone: Log::Info("IsLongPhone"); break;
    case ScreenType::Tablet:
      Object().SetLocalPosition({-4.1f, 3});
      Object().SetLocalDepth(0);
      Log::Info("IsTablet");
      break;
  }
}

}  // namespace Korrelo::Lumeta
