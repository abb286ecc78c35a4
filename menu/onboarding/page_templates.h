#pragma once

#include "engine/scene/template.h"
#include "engine/ui/build.h"

namespace Korrelo::Lumeta {

// A phone's canvas is at least 1080 by 1920, and a tablet's at least 1920 by 1200.
enum class PageShape { Upright, Wide };

// Korrelo and his friends in a meadow. The welcome page is words and a button over it.
void AddWelcomePicture(UiParent parent, PageShape shape);
Template WelcomeTemplate(PageShape shape);
Template CommentsTemplate(PageShape shape);

}  // namespace Korrelo::Lumeta
