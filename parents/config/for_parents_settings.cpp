#include "parents/config/for_parents_settings.h"

#include "engine/net/net.h"
#include "engine/scene/resources.h"
#include "menu/theme/thematic_event_settings.h"

namespace Korrelo::Lumeta {
namespace {

using enum ScreenOrientation;

ForParentsSceneOrientation AllowedSides() {
  return {Screen::IsAutorotationAllowed(LandscapeLeft),
          Screen::IsAutorotationAllowed(LandscapeRight), Screen::IsAutorotationAllowed(Portrait),
          Screen::IsAutorotationAllowed(PortraitUpsideDown)};
}

void Allow(const ForParentsSceneOrientation& sides) {
  Screen::AllowAutorotation(LandscapeLeft, sides.OrientationLeft);
  Screen::AllowAutorotation(LandscapeRight, sides.OrientationRight);
  Screen::AllowAutorotation(Portrait, sides.OrientationTop);
  Screen::AllowAutorotation(PortraitUpsideDown, sides.OrientationBottom);
}

}  // namespace

std::shared_ptr<ForParentsSettings> ForParentsSettings::FromResourcesOr(
    std::shared_ptr<ForParentsSettings> fallback) {
  return Resources<std::shared_ptr<ForParentsSettings>>::Load(kResourceName)
      .value_or(std::move(fallback));
}

ForParentsSettings::ForParentsSettings()
    : _forParentsUrl(Net::ServerUrl("/apps-parents-page/for-parents/")) {}

void ForParentsSettings::ApplyOrientation() {
  if (!_hasOwnOrientation) return;
  _originalPermissions = AllowedSides();
  _originalOrientation = Screen::Orientation();
  Allow(_forParentsSceneOrientation);
  Screen::SetOrientation(AutoRotation);
}

void ForParentsSettings::ResetOrientation() const {
  if (!_hasOwnOrientation) return;
  Allow(_originalPermissions);
  Screen::SetOrientation(_originalOrientation);
}

bool ForParentsSettings::HasActiveThematicEvent() const {
  return ThematicEventSettings && !ThematicEventSettings->IsOverByTime();
}

std::string ForParentsSettings::GetThematicToggleLabel() const {
  return ThematicEventSettings ? ThematicEventSettings->ToggleLabel() : "";
}

}  // namespace Korrelo::Lumeta
