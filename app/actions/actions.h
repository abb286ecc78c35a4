#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "platform/base/color.h"

namespace Korrelo {
class ClipPlayer;
class Image;
class SpriteRenderer;
}  // namespace Korrelo

namespace CommonDragAndDropSystem {

// Conversions through the main camera, and routines that change one object over time. A routine
// ends without another write when its target is destroyed.
class Actions {
 public:
  using Color = Korrelo::Color;
  using Routine = Korrelo::Routine;
  using SceneObject = Korrelo::SceneObject;
  using Vec2 = Korrelo::Vec2;
  template <class T>
  using Ref = Korrelo::Ref<T>;

  // Where the screen's top right corner is in the world.
  static Vec2 GetScreenSizeInWorld();
  // That corner times (2x, y).
  static Vec2 GetScreenSizeInWorldPoint(float x, float y);
  // The world point at this fraction of the way from the bottom left corner to the top right.
  static Vec2 getScreenSizeInPoints(float percentage);
  static Vec2 ConvertV3ToV2(const auto& vector) { return {vector.x, vector.y}; }

  // Seconds for the way, at a speed in half screens a second.
  static float GetAnimationBetweenObjects(Vec2 from, Vec2 to, float speed);
  static float GetAnimationBetweenObjects(const SceneObject& from, const SceneObject& to,
                                          float speed);
  // Of the last clip of that name; 0 when there is none.
  static float AnimationTime(const Korrelo::ClipPlayer& player, std::string_view clipName);

  static std::vector<Ref<SceneObject>> ChildrenOfSceneObject(const SceneObject& object);
  static std::vector<Ref<SceneObject>> GetChildrenOfSceneObject(const SceneObject& object);
  // Whether the first collider found at the object is that of `colliderObject`; none equals none.
  static bool IsObjectInCollider(const SceneObject& object, const SceneObject& colliderObject);
  // Without a transition.
  static void LoadScene(std::string name);
  // A PNG or JPEG file, named up to the first dot of its name. No texture when the file is missing,
  // unreadable or no picture.
  static Korrelo::Texture LoadPNG(const std::string& path);

  // Even, from the front.
  template <class List>
  static List& ShuffleList(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Korrelo::Random::Range(i, count)]);
    return list;
  }

  static Routine MoveOverSeconds(Ref<SceneObject> object, Vec2 end, float seconds);
  static Routine MoveOverSecondsByRectTransform(Ref<SceneObject> object, Vec2 end, float seconds);
  static Routine ScaleOverSeconds(Ref<SceneObject> object, Vec2 end, float seconds);
  // The shorter way round.
  static Routine RotateOverSeconds(Ref<SceneObject> object, float degrees, float seconds);
  // At a speed of 0 these never end.
  static Routine MoveOverSpeed(Ref<SceneObject> object, Vec2 end, float speed);
  // Also draws the depth towards 0 on the way.
  static Routine MoveByXOverSpeed(Ref<SceneObject> object, float x, float speed);

  static Routine ChangeColorOverTime(Ref<Korrelo::Image> image, Color end, float duration);
  static Routine ChangeColorOverTime(Ref<SceneObject> spriteObject, Color end, float duration);
  static Routine FadeOverTime(Ref<Korrelo::Image> image, float opacity, float duration);
  static Routine FadeOverTime(Ref<Korrelo::SpriteRenderer> sprite, float opacity, float duration);
  static Routine FadeOverTime(Ref<SceneObject> spriteObject, float opacity, float duration);

  // Shakes the object for 0.6 s, as a head is shaken. The turns run on `host`.
  static Routine ActionWrong(Ref<Korrelo::Component> host, Ref<SceneObject> object);
};

}  // namespace CommonDragAndDropSystem

namespace ToolkitUtils {

class ActionsUtils : public CommonDragAndDropSystem::Actions {
 public:
  // The world point at these fractions of the screen.
  static Vec2 GetScreenPosInWorldPoint(float x, float y);
};

}  // namespace ToolkitUtils

namespace Korrelo::Lumeta {

using ::CommonDragAndDropSystem::Actions;
using ::ToolkitUtils::ActionsUtils;

}  // namespace Korrelo::Lumeta
