#pragma once

#include "engine/scene/scene_object.h"

namespace Korrelo::Lumeta {
struct PicturePlaces;
}  // namespace Korrelo::Lumeta

// The pages' templates.
namespace Korrelo::Lumeta::ForParents {

void BuildAboutPage(SceneObject& page);
void BuildAppsPage(SceneObject& page);
void BuildQuestionsPage(SceneObject& page);
void BuildDownloadsPage(SceneObject& page);
void BuildSettingsPage(SceneObject& page);

// The largest that the pages above show each of the server's pictures.
PicturePlaces PicturePlacesOfPages();

}  // namespace Korrelo::Lumeta::ForParents
