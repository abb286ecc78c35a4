#pragma once

#include <memory>

#include "gameplay/runner/post_actions.h"

namespace Korrelo::Lumeta {

enum class PostActionType { Disappear, MoveToDestination, JumpToDestination, Custom };

// Runs the scene's post action at every correct drop, then lets the spawner search again.
class PostActionManager : public Component {
 public:
  PostActionType postActionType = PostActionType::Disappear;
  // That of its own object when empty.
  Ref<TemplateLoader> templateLoader;

  // Chooses a game's own action. With the type Custom and none chosen, items stay where they are.
  template <class Action>
  void UseCustomAction() {
    postActionType = PostActionType::Custom;
    _postAction = std::make_unique<Action>();
  }

  TemplateLoader& GetTemplateLoader() const { return *templateLoader; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Draggable::CorrectSlotChosen.Unsubscribe(*this); }

 private:
  std::unique_ptr<Gameplay::PostActions::PostAction> _postAction;
};

}  // namespace Korrelo::Lumeta
