/*
 * Builds the pieces that onboarding pages share: the hidden page root, the inset area, idling
 * character rigs and the onward button. The Add helpers put their objects under the parent they
 * are given and return a reference to what they made, so that a caller can go on adjusting it.
 * SetUpPage prepares the rectangle and the canvas through which PageView later moves and hides the
 * page.
 */
#include "menu/onboarding/page_parts.h"

#include "app/palette/palette.h"
#include "app/safe_area/safe_area.h"
#include "engine/localization/reading_direction.h"

namespace Korrelo::Lumeta::PageParts {

using Localization::ForReading;
using Localization::PointForReading;

void SetUpPage(SceneObject& page, PageView& view) {
  auto& rect = page.GetOrAdd<UiRect>();
  rect.SetPlacement(Place::Stretch());
  view._movableRectTransform = rect;
  page.Add<Canvas>().SetEnabled(false);
}

UiRect& AddSafeArea(SceneObject& page) {
  UiRect& rect = AddRect(page, "SafeArea");
  rect.Object().Add<SafeArea>();
  return rect;
}

UiSkeleton& AddRig(UiParent parent, std::string name, std::string_view rig, Vec2 anchor, Vec2 at,
                   float scale) {
  SceneObject& object = AddRect(parent, std::move(name), Place::At(anchor, at)).Object();
  object.SetScale(scale);
  auto& skeleton = object.Add<UiSkeleton>(rig);
  StartIdling(skeleton);
  return skeleton;
}

UiSkeleton& AddCastMember(UiParent parent, Friend who, Vec2 anchor, Vec2 at, float scale) {
  UiSkeleton& skeleton = AddRig(parent, std::string(SkinOf(who)), kFriendsRig, anchor, at, scale);
  skeleton.SetSkin(SkinOf(who));
  return skeleton;
}

Button& AddOnwardButton(UiParent parent, std::string name, std::string term,
                        const Placement& place) {
  constexpr float kThickness = 14;
  // The red face ends 14 above the button's bottom edge, where the darker shade shows. Half the
  // face's height makes its ends round: a button 180 high gives (180 - 14) / 2 = 83.
  const float radius = (place.sizeDelta.y - kThickness) / 2;
  Button& button = AddButton(parent, std::move(name), Palette::kRedShade, place, radius);
  Image& face = AddPanel(button, "Face", Palette::kRed, Place::Stretch({.bottom = kThickness}));
  face.Rounded(radius);
  AddLocalizedText(face, "Label", std::move(term), Place::Stretch(ForReading({56, 150, 8, 8})),
                   {.size = 68, .minSize = 40, .bold = true, .wrap = false});
  Image& arrow = AddImage(face, "Arrow", "onboarding/arrow",
                          ForReading(Place::At(Anchor::kRight, {-radius - 4, 0})));
  PointForReading(arrow.Object());
  return button;
}

}  // namespace Korrelo::Lumeta::PageParts
