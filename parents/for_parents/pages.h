#pragma once

#include "engine/scene/scene_object.h"

// The pages' templates.
namespace Korrelo::Lumeta::ForParents {

void BuildAboutPage(SceneObject& page);
void BuildAppsPage(SceneObject& page);
void BuildQuestionsPage(SceneObject& page);
void BuildDownloadsPage(SceneObject& page);
void BuildSettingsPage(SceneObject& page);

}  // namespace Korrelo::Lumeta::ForParents
