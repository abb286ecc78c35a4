#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace Korrelo {
class AudioClip;
class Skeleton;
class SpriteRenderer;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

struct SpriteRendererExtension {
  // Shows the sprite at that path, at once; none when there is no such picture.
  static void LoadAsyncAssets(SpriteRenderer& renderer, std::string_view name);
  // In the world.
  static Vec2 GetSize(const SpriteRenderer& renderer);
  static float GetWidth(const SpriteRenderer& renderer) { return GetSize(renderer).x; }
  static float GetHeight(const SpriteRenderer& renderer) { return GetSize(renderer).y; }
};

struct SkeletonAnimationExtension {
  // 0 for an animation that the rig lacks.
  static float SkeletonAnimationDuration(const Skeleton& skeleton, std::string_view name);
  static float SkeletonAnimationsTime(const Skeleton& skeleton,
                                      const std::vector<std::string>& names);
  // Each replaces the one before at once, so the last is what plays.
  static void AnimateSkeleton(Skeleton& skeleton, const std::vector<std::string>& names, int track,
                              bool loop);
  static void SetSortingOrder(Skeleton* skeleton, int order);
  // An empty attachment name clears the slot.
  static void SetAttachmentToSlot(Skeleton& skeleton, std::string_view slot,
                                  std::string_view attachment = {});
};

struct AudioClipExtension {
  // Loads the clip at that path and keeps nothing: `clip` stays as it is.
  static void LoadAsyncAssets(const AudioClip& clip, std::string_view name);
};

}  // namespace Korrelo::Lumeta
