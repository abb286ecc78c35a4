#pragma once

#include <vector>

#include "app/widgets/collider_button_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta {

// The animals that share one portion. What they do over time runs on their button.
class Game30SkeletonGroup {
 public:
  Ref<ColliderButtonController> _button;
  std::vector<Ref<Skeleton>> _skeletons;
  // Of each animal while it is shown.
  std::vector<float> initScaleValue;
  AudioClip _tapSound;
  AudioClip _funSound;
  AudioClip _eatSound;

  void ShowSkeletons(float duration, bool enableColliders);
  void HideSkeletons(float duration);
  void EnableButtons(bool enable) { _button->Enable(enable); }
  // For good: an animal that is still growing in does not enable it again.
  void DisableTapButton();

  // The group must stay where it is in memory from here on.
  void SetupTapAnimation();
  void SetupEatingAnimation();

  void PlayGroupIdleAnimation();
  // One animal after the other.
  void PlayTapAnimation();
  // They rejoice, eat and shrink away.
  void PlayEatingAnimation();

 private:
  void ScaleTo(Skeleton& animal, float scale, float duration, bool enableButton);
  Routine TapInTurn();
  Routine EatAndLeave();

  bool _isPlaying = false;
  bool _isFed = false;
  RunHandle _tapping;
  // In seconds.
  float tapAnimDuration = 0;
  float eatingAndFunAnimDuration = 0;
};

}  // namespace Korrelo::Lumeta
