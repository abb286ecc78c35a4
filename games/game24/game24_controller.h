#pragma once

#include "gameplay/ending/final_popup.h"
#include "gameplay/hints/hint_manager.h"
#include "games/game24/base_skeleton_game.h"

namespace Korrelo::Lumeta {

struct GameStage {
  Ref<BaseSkeletonGame> _gameIteration;
  // The pictures of the parts, which are inactive until the stage begins.
  std::vector<Ref<SceneObject>> _tappableUIObjects;

  BaseSkeletonGame& GetGameIteration() const { return *_gameIteration; }
  std::vector<Ref<SceneObject>>& GetTappableUIObject() { return _tappableUIObjects; }
};

// The toy workshop: Korrelo asks for one part after another, and the child taps it.
class Game24Controller : public Component {
 public:
  Ref<FinalPopup> _finalPopUp;
  Ref<HintManager> _hintManager;
  std::vector<GameStage> _gameStages;
  Ref<CharacterAnimation> _characterAnimation;
  bool _isShuffle = false;
  // All the toys.
  std::vector<Ref<Skeleton>> _skeletonAnimations;

  // Of the current stage; null after the last.
  BaseSkeletonGame* SkeletonGame() const;

  void ShuffleGameIterations();
  void FadeSkeletons();
  // Leaves it present, but invisible.
  static void Fade(Skeleton& skeleton);

  void StartNewGameStage();
  void EnableTappableUIElements();
  void ListeningTapEvents(const std::string& tappedName, SceneObject& tapped,
                          std::function<void()> whenAccepted);
  // In every stage.
  void TurnOffClickableUIElement(const std::string& name);
  void StartNextIteration();
  Routine FinishGame();

  // Runs StartHint, in place of one that is still waiting.
  void ArmHintAfter(float delay);
  Routine StartHint(float delay);
  // Also drops one that is waiting to be armed.
  void StopHint();
  // Among the current stage's pictures.
  Ref<SceneObject> FindTransformToShowHintByName(const std::string& name) const;

 private:
  void OnCreate() override;
  void OnStart() override;

  int _iteration = 0;
  RunHandle _waitingHint;
};

}  // namespace Korrelo::Lumeta
