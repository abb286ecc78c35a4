#pragma once

#include "engine/scene/template.h"

namespace Korrelo {
class Image;
}

// A progress bar is an object with a CanvasGroup, and a child "progress" whose image fills up.
namespace Korrelo::Lumeta::ProgressBar {

Template StandardTemplate();

// Fully transparent until it is first shown.
SceneObject& AddHidden(const Template& recipe, SceneObject& parent, float scale);
void Show(SceneObject& bar, float progress);
Image& FillOf(const SceneObject& bar);

}  // namespace Korrelo::Lumeta::ProgressBar
