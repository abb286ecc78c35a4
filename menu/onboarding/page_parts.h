#pragma once

#include <string>

#include "engine/skeleton/ui_skeleton.h"
#include "gameplay/characters/friends.h"
#include "menu/onboarding/page_view.h"

// What both pages are built from.
namespace Korrelo::Lumeta::PageParts {

// Makes `page` a hidden page that covers its parent.
void SetUpPage(SceneObject& page, PageView& view);
// The part of the page that no notch hides.
UiRect& AddSafeArea(SceneObject& page);

// An idling rig at its own size times `scale`. `at` is from that point of the parent.
UiSkeleton& AddRig(UiParent parent, std::string name, std::string_view rig, Vec2 anchor, Vec2 at,
                   float scale);
// The same for a friend, whose origin is between the feet.
UiSkeleton& AddCastMember(UiParent parent, Friend who, Vec2 anchor, Vec2 at, float scale);

// The big button that leads on. Its arrow is for those who cannot read its label, and points the
// way the language reads.
Button& AddOnwardButton(UiParent parent, std::string name, std::string term,
                        const Placement& place);

}  // namespace Korrelo::Lumeta::PageParts
