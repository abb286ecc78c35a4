/*
 * Thin helpers over sprites, skeletons and audio clips, which hold no state and act on what the
 * caller passes in. Names that a rig or the assets lack are mostly checked for first.
 */
#include "app/extensions/media_extensions.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "platform/base/assets.h"

namespace Korrelo::Lumeta {

void SpriteRendererExtension::LoadAsyncAssets(SpriteRenderer& renderer, std::string_view name) {
  // The check needs the file's extension, the sprite its bare name. Without a picture the old
  // sprite is cleared, not kept.
  renderer.SetSprite(Assets::Exists(std::string(name) + ".svg") ? Sprite(name) : Sprite());
}

Vec2 SpriteRendererExtension::GetSize(const SpriteRenderer& renderer) {
  return renderer.Bounds().Size();
}

float SkeletonAnimationExtension::SkeletonAnimationDuration(const Skeleton& skeleton,
                                                            std::string_view name) {
  return skeleton.HasAnimation(name) ? skeleton.Duration(name) : 0;
}

float SkeletonAnimationExtension::SkeletonAnimationsTime(const Skeleton& skeleton,
                                                         const std::vector<std::string>& names) {
  float seconds = 0;
  // A name listed twice counts twice, and a missing one adds 0.
  for (const std::string& name : names) seconds += SkeletonAnimationDuration(skeleton, name);
  return seconds;
}

void SkeletonAnimationExtension::AnimateSkeleton(Skeleton& skeleton,
                                                 const std::vector<std::string>& names, int track,
                                                 bool loop) {
  // Compares addresses, not text: of "idle", "run", "idle" only the final "idle" can loop. An
  // empty list never reaches back().
  for (const std::string& name : names) skeleton.Play(name, loop && &name == &names.back(), track);
}

void SkeletonAnimationExtension::SetSortingOrder(Skeleton* skeleton, int order) {
  // Null is allowed and does nothing.
  if (skeleton) skeleton->SetOrder(order);
}

void SkeletonAnimationExtension::SetAttachmentToSlot(Skeleton& skeleton, std::string_view slot,
                                                     std::string_view attachment) {
  skeleton.SetAttachment(slot, attachment);
}

void AudioClipExtension::LoadAsyncAssets(const AudioClip& /*clip*/, std::string_view name) {
  AudioClip::Find(name);
}

}  // namespace Korrelo::Lumeta
