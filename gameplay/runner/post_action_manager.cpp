/*
 * Makes the action that postActionType names, and answers each correct drop by running it and then
 * asking the spawner for a new search.
 */
#include "gameplay/runner/post_action_manager.h"

#include "gameplay/runner/object_spawner.h"

namespace Korrelo::Lumeta {

void PostActionManager::OnCreate() {
  using namespace Gameplay::PostActions;
  // Adding an empty loader when there is none means Trigger has one to refer to.
  if (!templateLoader) templateLoader = Object().GetOrAdd<TemplateLoader>();
  switch (postActionType) {
    case PostActionType::Disappear: _postAction = std::make_unique<DisappearAction>(); break;
    case PostActionType::MoveToDestination:
      _postAction = std::make_unique<MoveToDestinationAction>();
      break;
    case PostActionType::JumpToDestination:
      _postAction = std::make_unique<JumpToDestinationAction>();
      break;
    // The action is left alone, as UseCustomAction may have set it already.
    case PostActionType::Custom: break;
  }
}

void PostActionManager::OnEnable() {
  Draggable::CorrectSlotChosen.Subscribe(*this, [this](Draggable& draggable, Slot& slot) {
    // Guarded apart: the game must go on even if the action fails.
    if (_postAction) {
      Guarded("A post action", [&] { _postAction->Trigger(draggable, slot, *templateLoader); });
    }
    // The ready-made actions have by now put the item under the slot's stick point, so it is no
    // longer a child of its spawn point.
    ObjectSpawner::Instance->SearchDraggables();
  });
}

}  // namespace Korrelo::Lumeta
