#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/input/handlers.h"
#include "engine/tween/tween.h"

// The things on the beach that answer a press on their colliders. Angles are in degrees.
namespace Korrelo::Lumeta {

// Plays a clip and a chain of moves, and ignores presses until that has ended.
class BeachProp : public Component, public PointerDownHandler {
 public:
  Ref<AudioSource> _audioSource;

  void OnPointerDown(const PointerEvent& event) override;
  void TapOnObject();

 private:
  virtual const AudioClip& Sound() const = 0;
  // `old` is its rotation in the world at the tap.
  virtual Tween Chain(float old) const = 0;

  bool _isBusy = false;
};

// Slides to the left, tips and slides back.
class BoxRightlAnimationG4 final : public BeachProp {
 public:
  AudioClip _rightBoxSound;

 private:
  const AudioClip& Sound() const override { return _rightBoxSound; }
  Tween Chain(float old) const override;
};

// Swings, less and less.
class RopeAnimationG4 final : public BeachProp {
 public:
  AudioClip _ropeSound;
  float _angle = 0;

 private:
  const AudioClip& Sound() const override { return _ropeSound; }
  Tween Chain(float old) const override;
};

// Rocks to the right and back.
class ShovelAnimationG4 final : public BeachProp {
 public:
  AudioClip _shovelSound;

 private:
  const AudioClip& Sound() const override { return _shovelSound; }
  Tween Chain(float old) const override;
};

// Sways to either side.
class UmbrellaAnimationG4 final : public BeachProp {
 public:
  AudioClip _unbrellaSound;
  float _angle = 0;

 private:
  const AudioClip& Sound() const override { return _unbrellaSound; }
  Tween Chain(float old) const override;
};

// Moves out and back, between two places that are fixed when it starts.
class MoveBox final : public Component, public PointerDownHandler {
 public:
  // A named sound effect; blank for none.
  std::string sfxOnClickName;
  Ease _ease = Ease::InOutSine;
  Vec2 _movementDirection;
  // Seconds for both ways together.
  float _animationDuration = 0;

  void OnPointerDown(const PointerEvent&) override { PlayJump(); }
  void PlayJump();
  void DoMoveAnimation();

 private:
  void OnEnable() override { _isBehaviourActive = false; }
  void OnStart() override;

  bool _isBehaviourActive = false;
  Vec2 _oldPos;
  Vec2 _destination;
};

}  // namespace Korrelo::Lumeta
