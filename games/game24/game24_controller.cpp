/*
 * Leads through the stages in order: it hides the toys, starts the first stage, passes taps on to
 * the current one, and is called back by that stage when its toy has gone. The stage index is the
 * shared state; once it reaches the number of stages there is no current stage and the ending
 * runs. It also holds the single pending hint, which the stages arm and taps cancel.
 */
#include "games/game24/game24_controller.h"

#include "app/shuffle/shuffle.h"
#include "engine/input/input.h"

namespace Korrelo::Lumeta {

void Game24Controller::OnCreate() {
  if (_isShuffle) ShuffleGameIterations();
  FadeSkeletons();
}

void Game24Controller::OnStart() {
  Input::SetMultiTouch(true);
  StartNewGameStage();
}

BaseSkeletonGame* Game24Controller::SkeletonGame() const {
  if (_iteration >= std::ssize(_gameStages)) return nullptr;
  return &_gameStages[_iteration].GetGameIteration();
}

// Whole GameStage entries change places, so each toy keeps its pictures.
void Game24Controller::ShuffleGameIterations() { ListExtension::Shuffle(_gameStages); }

void Game24Controller::FadeSkeletons() {
  for (const auto& skeleton : _skeletonAnimations) Fade(*skeleton);
}

void Game24Controller::Fade(Skeleton& skeleton) {
  skeleton.SetAlpha(0);
  skeleton.Object().SetActive(true);
}

void Game24Controller::StartNewGameStage() {
  Run(_gameStages.at(_iteration).GetGameIteration().StartGameStage());
  // The pictures become active as the fade begins, but the stage ignores taps until it has asked
  // for a part.
  EnableTappableUIElements();
}

void Game24Controller::EnableTappableUIElements() {
  for (const auto& part : _gameStages.at(_iteration).GetTappableUIObject()) part->SetActive(true);
}

void Game24Controller::ListeningTapEvents(const std::string& tappedName, SceneObject& tapped,
                                          std::function<void()> whenAccepted) {
  StopHint();
  if (auto* stage = SkeletonGame()) stage->TapActions(tappedName, tapped, std::move(whenAccepted));
}

void Game24Controller::TurnOffClickableUIElement(const std::string& name) {
  for (GameStage& stage : _gameStages) {
    for (const auto& part : stage.GetTappableUIObject()) {
      if (part->Name() == name) part->SetActive(false);
    }
  }
}

void Game24Controller::StartNextIteration() {
  // With three stages the third call makes the index 3 and goes on to the ending.
  if (++_iteration < std::ssize(_gameStages)) return StartNewGameStage();
  _characterAnimation->PlayFunAnimation(/*loop=*/true, /*delay=*/0, /*isFinal=*/true);
  Run(FinishGame());
}

Routine Game24Controller::FinishGame() {
  StopHint();
  co_await Run(_finalPopUp->FinishAfter(0));
}

void Game24Controller::ArmHintAfter(float delay) {
  // Without this, an earlier wait would still run out and show its hint too soon.
  _waitingHint.Stop();
  _waitingHint = Run(StartHint(delay));
}

Routine Game24Controller::StartHint(float delay) {
  co_await Seconds(delay);
  // The name is read after the wait, so the hint goes to the part wanted by then.
  if (const auto* stage = SkeletonGame()) {
    _hintManager->ChooseToShowTapHint(FindTransformToShowHintByName(stage->GetCurrentSpriteName()));
  }
}

void Game24Controller::StopHint() {
  _waitingHint.Stop();
  _hintManager->StopHint();
}

Ref<SceneObject> Game24Controller::FindTransformToShowHintByName(const std::string& name) const {
  if (!SkeletonGame()) return nullptr;
  for (const auto& part : _gameStages[_iteration]._tappableUIObjects) {
    if (part->Name() == name) return part;
  }
  return nullptr;
}

}  // namespace Korrelo::Lumeta
