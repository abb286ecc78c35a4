#pragma once

#include "gameplay/runner/draggable.h"
#include "gameplay/runner/loaders.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

// What becomes of an item that a slot has taken. It lives as long as its scene.
class PostAction : public Owner {
 public:
  virtual void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) = 0;

 protected:
  // Makes the item a child of its point in the slot, without moving it, which frees its spawn
  // point. Every action does this before it returns.
  static SceneObject& Stick(Draggable& draggable, const Slot& slot);
};

class DisappearAction final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

class MoveToDestinationAction final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

class JumpToDestinationAction final : public PostAction {
 public:
  void Trigger(Draggable& draggable, Slot& slot, TemplateLoader& templateLoader) override;
};

// Leaves the item on its stick point as a picture, at the sorting order it had at rest.
void Settle(Draggable& draggable);

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
