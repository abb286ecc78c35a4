#pragma once

#include <functional>

#include "engine/core/event.h"
#include "games/game24/bubble_view_sprite_renderer.h"
#include "games/game24/character_animation.h"
#include "games/game24/iteration.h"

namespace Korrelo::Lumeta {

class Game24Controller;

// In seconds.
struct BaseSkeletonGameData {
  // A toy fades in for so long before its first part is asked for.
  float _fadeDuration = 0.8f;
  // A finished toy shrinks away.
  float _scaleDuration = 0.5f;
  float _skeletonFadeAmount = 0;
  // From asking for a part until taps count.
  float _showingBubbleDuration = 0.4f;

  float GetFadeDuration() const { return _fadeDuration; }
  float GetScaleDuration() const { return _scaleDuration; }
  float GetSkeletonFadeDuration() const { return _skeletonFadeAmount; }
  float GetShowBubbleDuration() const { return _showingBubbleDuration; }
};

// One stage: a toy fades in, is built part by part, shows what it can do, and shrinks away.
class BaseSkeletonGame : public Component {
 public:
  Ref<Skeleton> _iterationSkeleton;
  Ref<BubbleViewSpriteRenderer> _bubbleViewSpriteRenderer;
  Ref<AnimationView> _animationView;
  Ref<CharacterAnimation> _characterAnimation;
  Game24::Iteration _iteration;
  AnimationRef finalAnimationClip;
  Ref<Game24Controller> _game24Controller;
  Ref<Game24::AudioController> _audioController;
  BaseSkeletonGameData _baseSkeletonGameData;

  // The toy is whole, has shown what it can do, and begins to shrink away.
  Event<> Leaving;

  void StartGame() { Run(StartGameStage()); }
  Routine StartGameStage();
  void ShowSkeleton() { Fade(); }
  void Fade();
  void ShuffleObjects();

  bool Clickable() const { return isClickable; }
  // Of the part that is wanted; empty once the toy is whole.
  std::string GetCurrentSpriteName() const;
  // `whenAccepted` puts the part into the toy.
  void TapActions(const std::string& tappedName, SceneObject& tapped,
                  std::function<void()> whenAccepted);
  void RotateWhenWrong(SceneObject& object);
  Routine EnableClick(float delay);

  // On to the next part, once the character has built for its time after `delay`.
  Routine MoveToNextStage(float delay);
  void FinalAnimation();
  Routine ScaleDownSkeleton(float delay);

 private:
  void AskForPart();
  void OpenTaps() { isClickable = _isPartWanted; }
  Routine BuildIn(Ref<SceneObject> tapped, std::function<void()> whenAccepted);
  void Refuse(SceneObject& tapped);
  void PlayOnToy(const std::string& animation, float delay, float timeScale);

  int _gameStageCounter = 0;
  bool isClickable = false;
  // From the asking until the right tap. The reaction to a wrong tap may end later than that, and
  // must not open taps while the toy is being built.
  bool _isPartWanted = false;
};

}  // namespace Korrelo::Lumeta
