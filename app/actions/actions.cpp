/*
 * Converts fractions of the screen to world points through the main camera's inverse view, and
 * derives sizes and travel times from the top right corner. The rest are small helpers for clips,
 * children, colliders, scenes and pictures. Results depend on the camera and screen at the time of
 * the call, as nothing is cached.
 */
#include "app/actions/actions.h"

#include "engine/animator/clip_player.h"
#include "engine/device/disk.h"
#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "platform/base/log.h"

using namespace Korrelo;

Vec2 ToolkitUtils::ActionsUtils::GetScreenPosInWorldPoint(float x, float y) {
  return Camera::MainView().Inverse().Apply(Screen::Size() * Vec2(x, y));
}

namespace CommonDragAndDropSystem {

Vec2 Actions::GetScreenSizeInWorld() { return getScreenSizeInPoints(1); }

Vec2 Actions::GetScreenSizeInWorldPoint(float x, float y) {
  return GetScreenSizeInWorld() * Vec2(2 * x, y);
}

Vec2 Actions::getScreenSizeInPoints(float percentage) {
  return ToolkitUtils::ActionsUtils::GetScreenPosInWorldPoint(percentage, percentage);
}

float Actions::GetAnimationBetweenObjects(Vec2 from, Vec2 to, float speed) {
  // With the corner at y = 5, a distance of 10 at speed 2 takes 10 / 5 / 2 = 1 s. That y is half
  // the screen's height when the camera is centred on y = 0.
  return Distance(from, to) / GetScreenSizeInWorld().y / speed;
}

float Actions::GetAnimationBetweenObjects(const SceneObject& from, const SceneObject& to,
                                          float speed) {
  return GetAnimationBetweenObjects(from.Position(), to.Position(), speed);
}

float Actions::AnimationTime(const ClipPlayer& player, std::string_view clipName) {
  float seconds = 0;
  for (const ClipPlayer::Clip& clip : player.clips) {
    if (clip.name == clipName) seconds = clip.seconds;
  }
  return seconds;
}

std::vector<Ref<SceneObject>> Actions::ChildrenOfSceneObject(const SceneObject& object) {
  return object.ChildRefs();
}

std::vector<Ref<SceneObject>> Actions::GetChildrenOfSceneObject(const SceneObject& object) {
  return object.ChildRefs();
}

bool Actions::IsObjectInCollider(const SceneObject& object, const SceneObject& colliderObject) {
  // Only the first hit counts, so another collider found before it at that point gives false.
  return Physics::FirstColliderAt(object.Position()) == colliderObject.Get<Collider>();
}

void Actions::LoadScene(std::string name) { Scenes::Load(std::move(name)); }

Texture Actions::LoadPNG(const std::string& path) {
  try {
    const Texture texture = Texture::Decode(Disk().Read(path).value_or(""));
    const std::string file = LastSegment(path);
    // The name walk.v2.png gives walk; without a dot the whole name is used.
    if (texture) texture.SetName(file.substr(0, file.find('.')));
    return texture;
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
    return {};
  }
}

}  // namespace CommonDragAndDropSystem
