#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "gameplay/hints/hint_manager.h"

namespace Korrelo::Lumeta {

// An area to be coloured by a tap. Durations are in seconds.
class ColoringUISprite : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  // Of each half of a blink.
  float _totalBlinkingInDuration = 0.5f;
  float _coloringDuration = 0.5f;
  // In a blink, before it is coloured, and after.
  Color _color;
  Color _blackWhiteColor;
  Color _finalColor;

  void ShowBlinkingHint();
  void ColorSprite();
};

// A tap hint that follows its object, and makes the area there blink.
class CustomHintManager : public HintManager {
 public:
  void ChooseToShowTapHint(const Ref<SceneObject>& object) override;

 private:
  void ShowTapHint() override;

  Ref<SceneObject> _objectToTap;
};

}  // namespace Korrelo::Lumeta
