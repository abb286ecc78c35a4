#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Korrelo::Lumeta {

class ThematicEventSettings;

// A page and its entry in the menu. Pages are told apart by the record's address.
struct PageData {
  std::string Name;
  Sprite MenuIcon;
  Template Content;  // Its root has a PageSetup.
};

// The sides to which the screen may turn.
struct ForParentsSceneOrientation {
  bool OrientationLeft = true;
  bool OrientationRight = true;
  bool OrientationTop = true;
  bool OrientationBottom = true;
};

class ForParentsSettings {
 public:
  // An app registers its own under this name, as Resources<std::shared_ptr<ForParentsSettings>>.
  static constexpr const char* kResourceName = "ForParentsSettings";
  static std::shared_ptr<ForParentsSettings> FromResourcesOr(
      std::shared_ptr<ForParentsSettings> fallback);

  ForParentsSettings();

  const std::string& ForParentsUrl() const { return _forParentsUrl; }
  // On entering the area and on leaving it.
  void ApplyOrientation();
  void ResetOrientation() const;
  bool HasActiveThematicEvent() const;
  std::string GetThematicToggleLabel() const;

  std::string _forParentsUrl;
  std::string FileName = "metadata.json";
  std::shared_ptr<const PageData> ActivePage;
  std::vector<std::shared_ptr<const PageData>> HiddenPages;
  bool HasMusicSwitch = true;
  bool HasSFXSwitch = false;
  bool HasThematicModeToggle = false;
  std::shared_ptr<const Lumeta::ThematicEventSettings> ThematicEventSettings;
  bool HasOrientationButtons = false;
  bool _hasOwnOrientation = false;
  ForParentsSceneOrientation _forParentsSceneOrientation;

 private:
  ScreenOrientation _originalOrientation = ScreenOrientation::AutoRotation;
  ForParentsSceneOrientation _originalPermissions;
};

}  // namespace Korrelo::Lumeta
