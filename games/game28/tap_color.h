/*
 * A tappable colour that holds its own settings and the links to what it works with, all of them
 * filled in from outside except the renderer. Pressing it only writes to the log, and letting go
 * does nothing.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "gameplay/characters/tap_mechanics.h"

namespace Korrelo::Lumeta {

class CharacterAnimationUI;
class CustomHintManager;
class Game28Controller;

namespace Game24 {
class AudioController;
}

enum class ColorType { violet, blue, gray, red, yellow };

// A colour on the small shelf.
class TapColor : public Component, public TapMechanics {
 public:
  ColorType _colorType = ColorType::violet;
  bool _isClickable = false;
  Ref<Game28Controller> _game28Controller;
  float _scaleDuration = 0;
  Ref<CustomHintManager> _customHintManager;
  Ref<Game24::AudioController> _audioController;
  Ref<CharacterAnimationUI> _characterAnimationUI;
  // The member hides the type of the same name inside this class, so the type needs its namespace
  // here.
  Ref<Korrelo::SpriteRenderer> SpriteRenderer;
  // What it grows to when it is scaled in.
  float InitScale = 1;

  void OnPointerDown(const PointerEvent&) override { Log::Info("Tap Color Down"); }
  void OnPointerUp(const PointerEvent&) override {}

  ColorType GetColorType() const { return _colorType; }
  SceneObject& GetSceneObject() const { return Object(); }

 private:
  void OnAttach() override { SpriteRenderer = Object().Get<Korrelo::SpriteRenderer>(); }
};

}  // namespace Korrelo::Lumeta
