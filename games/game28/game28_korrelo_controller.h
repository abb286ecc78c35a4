#pragma once

#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta {

// Korrelo the painter, and the thought bubble with the paint he wishes for. Times are in seconds.
class Game28KorreloController : public Component {
 public:
  Ref<Skeleton> _korrelo;
  Ref<SpriteRenderer> _bubbleInnerItem;
  Ref<SceneObject> _bubble;
  AudioClip _cloudAppearSound;
  AudioClip _korreloTapSound;
  AudioClip _korreloWrongSound;
  AudioClip _korreloCorrectSound;
  // The lengths of his animations.
  float _cloudAppearDuration = 2.667f;
  float _tapAnimationDuration = 1.933f;
  float _wrongAnimationDuration = 1.833f;
  float _rightAnimationDuration = 1.833f;
  float _bubbleScaleDuration = 0.5f;
  float _bubbleInnerItemScaleDuration = 0.5f;

  void PlayIdleAnimation() { _korrelo->Loop("idle"); }
  // These two cut short whatever he is doing.
  void PlayWatchBubbleAnimation() { React("cloud", _cloudAppearSound, _cloudAppearDuration); }
  void PlayRightAnimation() { React("right", _korreloCorrectSound, _rightAnimationDuration); }
  // These two are ignored while he is busy.
  void PlayTapAnimation();
  void PlayWrongAnimation();

  // In place of an action that is still waiting.
  void AddDelayAction(float delay, std::function<void()> action);
  Routine DelayActionRoutine(float delay, std::function<void()> action);

  void ShowNewBubble(Sprite sprite);
  void HideBubble();
  void SetupBubbleLocalPosition(Vec2 position) { _bubble->SetLocalPosition(position); }

 private:
  void OnStart() override { PlayIdleAnimation(); }
  void React(std::string_view animation, AudioClip sound, float duration);
  Routine OpenBubble(Sprite sprite);
  Routine CloseBubble();

  bool isAnimationBusy = false;
  RunHandle _delayRoutine;
  RunHandle _bubbleRoutine;
};

}  // namespace Korrelo::Lumeta
