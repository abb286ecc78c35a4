#pragma once

#include <cstdint>
#include <vector>

namespace Korrelo {

class Component;
class Scene;
class SceneObject;

// Every object and component there is, and the steps of the frame that go through them all.
class World {
 public:
  // In the order in which they were made; inactive ones too.
  static const std::vector<SceneObject*>& Objects();
  static const std::vector<Component*>& Components();

  // For the frame loop.

  static void StartPending();
  static void FixedUpdate();
  static void Update();
  static void LateUpdate();
  static void DestroyDoomed();
  static void AnnounceFocus(bool hasFocus);
  static void AnnounceQuit();

  // For the rest of this module.

  static std::uint64_t NextSerial();
  static void Enlist(SceneObject& object);
  static void Enlist(Component& component);
  static void Forget(const SceneObject& object);
  static void Forget(const Component& component);
  // Creates a new component: now, or when the build under way ends.
  static void Admit(Component& component);
  static void BeginBuild();
  static void EndBuild();
  static void NoteUnstarted();
  static void NoteDoomed();
  static void Doom(Scene& scene);

 private:
  static void CallStarted(void (Component::*callback)());
  static void RetireDoomed();
  static void FreeDoomed();
};

}  // namespace Korrelo
