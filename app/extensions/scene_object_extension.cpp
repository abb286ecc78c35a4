/*
 * Sets colour, opacity, sorting, size and position on a scene object, whatever it is drawn with.
 * The setters for looks gather the components of one type through Each, on the object alone or on
 * its children too, and give them all the same value. The broader setters call the narrower ones
 * in turn, and an object without a matching component is left as it is.
 */
#include "app/extensions/scene_object_extension.h"

#include <vector>

#include "app/screen/screen_utils.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/ui_skeleton.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {
namespace {

// The pointers are never null, but they belong to their objects, so the list is for use at once
// and not for keeping.
template <class T>
std::vector<T*> Each(const SceneObject& object, bool recursively) {
  // Without recursion the list holds at most one entry, the object's own. Should the search
  // through the children list that one too, it is merely given the same value twice; anything
  // added here that is not repeatable, such as scaling a value, would have to allow for that.
  std::vector<T*> found = recursively ? object.GetAllInChildren<T>() : std::vector<T*>();
  // Its own counts even while the object is inactive.
  if (T* own = object.Get<T>()) found.push_back(own);
  return found;
}

}  // namespace

// Reaches images, sprites and UiSkeleton. A Skeleton keeps its colour here, though SetOpacity does
// reach it.
void SceneObjectExtension::SetColor(SceneObject& object, Color color, bool recursively) {
  SetImageColor(object, color, recursively);
  SetSpriteRendererColor(object, color, recursively);
  SetSkeletonGraphicColor(object, color, recursively);
}

void SceneObjectExtension::SetImageColor(SceneObject& object, Color color, bool recursively) {
  for (auto* image : Each<Image>(object, recursively)) image->SetColor(color);
}

void SceneObjectExtension::SetSpriteRendererColor(SceneObject& object, Color color,
                                                  bool recursively) {
  for (auto* sprite : Each<SpriteRenderer>(object, recursively)) sprite->SetColor(color);
}

void SceneObjectExtension::SetSkeletonGraphicColor(SceneObject& object, Color color,
                                                   bool recursively) {
  for (auto* skeleton : Each<UiSkeleton>(object, recursively)) skeleton->SetColor(color);
}

// Sets the alpha to this value and does not multiply it with the old one, so differences in
// opacity between children are lost when it is recursive.
void SceneObjectExtension::SetOpacity(SceneObject& object, float opacity, bool recursively) {
  SetImageOpacity(object, opacity, recursively);
  SetSpriteRendererOpacity(object, opacity, recursively);
  SetSkeletonGraphicOpacity(object, opacity, recursively);
  SetSkeletonAnimationOpacity(object, opacity, recursively);
}

void SceneObjectExtension::SetImageOpacity(SceneObject& object, float opacity, bool recursively) {
  for (auto* image : Each<Image>(object, recursively)) image->SetAlpha(opacity);
}

void SceneObjectExtension::SetSpriteRendererOpacity(SceneObject& object, float opacity,
                                                    bool recursively) {
  for (auto* sprite : Each<SpriteRenderer>(object, recursively)) sprite->SetAlpha(opacity);
}

void SceneObjectExtension::SetSkeletonGraphicOpacity(SceneObject& object, float opacity,
                                                     bool recursively) {
  for (auto* skeleton : Each<UiSkeleton>(object, recursively)) skeleton->SetAlpha(opacity);
}

// For Skeleton, where SetSkeletonGraphicOpacity is for UiSkeleton.
void SceneObjectExtension::SetSkeletonAnimationOpacity(SceneObject& object, float opacity,
                                                       bool recursively) {
  for (auto* skeleton : Each<Skeleton>(object, recursively)) skeleton->SetAlpha(opacity);
}

bool SceneObjectExtension::IsSortingLayerValid(std::string_view layer) {
  return SortingLayers::Exists(layer);
}

void SceneObjectExtension::SetSortingLayer(SceneObject& object, std::string_view layer,
                                           bool recursively) {
  // An unknown layer changes nothing, and the caller is not told; IsSortingLayerValid can be asked
  // beforehand.
  if (!IsSortingLayerValid(layer)) return;
  for (auto* drawable : Each<Drawable>(object, recursively)) drawable->SetSortingLayer(layer);
}

// The children all get this same order, so any order among themselves is lost.
void SceneObjectExtension::SetOrderInLayer(SceneObject& object, int order, bool recursively) {
  for (auto* drawable : Each<Drawable>(object, recursively)) drawable->SetOrder(order);
}

void SceneObjectExtension::SetSortingLayerAndOrderInLayer(SceneObject& object,
                                                          std::string_view layer, int order,
                                                          bool recursively) {
  // The two are independent: with an unknown layer the order is still set.
  SetSortingLayer(object, layer, recursively);
  SetOrderInLayer(object, order, recursively);
}

float SceneObjectExtension::GetRotation2D(const SceneObject& object) {
  // Brings the angle into the range from 0 up to 360: a rotation of -90 gives 270, and one of 450
  // gives 90.
  const float angle = DeltaAngle(0, object.Rotation());
  return angle < 0 ? angle + 360 : angle;
}

void SceneObjectExtension::SetSize2D(SceneObject& object, float width, float height) {
  // Only UI objects have a UiRect; for others this and the two setters below do nothing.
  if (auto* rect = object.Get<UiRect>()) rect->SetSize({width, height});
}

void SceneObjectExtension::SetWidth2D(SceneObject& object, float width) {
  if (auto* rect = object.Get<UiRect>()) rect->SetWidth(width);
}

void SceneObjectExtension::SetHeight2D(SceneObject& object, float height) {
  if (auto* rect = object.Get<UiRect>()) rect->SetHeight(height);
}

Vec2 SceneObjectExtension::GetSize2D(const SceneObject& object) {
  const auto* rect = object.Get<UiRect>();
  // Without a UiRect the caller gets a default Vec2, which cannot be told from a real size of that
  // value.
  return rect ? rect->Size() : Vec2();
}

// Looks at the object itself and not at its children; null when it has none.
SpriteRenderer* SceneObjectExtension::GetSpriteRenderer(const SceneObject& object) {
  return object.Get<SpriteRenderer>();
}

void SceneObjectExtension::SetToWorldPosition(SceneObject& object, Vec2 position) {
  // Takes a position counted from the screen's corner and makes it count from the centre. On a
  // screen of 10 by 6, (5, 3) becomes (0, 0) and (0, 0) becomes (-5, -3). This fits the screen
  // only while its centre is at the world's origin.
  object.SetPosition(position - ScreenUtils::ScreenSize() / 2.0f);
}

// The depth is taken as it is, with no shift.
void SceneObjectExtension::SetToWorldPosition(SceneObject& object, Vec2 position, float depth) {
  SetToWorldPosition(object, position);
  object.SetDepth(depth);
}

void SceneObjectExtension::SetToWorldPosition(SceneObject& object, float x, float y) {
  SetToWorldPosition(object, Vec2(x, y));
}

}  // namespace Korrelo::Lumeta
