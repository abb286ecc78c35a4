#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// What a furnishing does, once, when it has taken its place.
class DraggablePostAnimation : public Component {
 protected:
  void OnStart() override { Play(); }
  virtual void Play() = 0;
};

// Slides to and fro.
class Carpet final : public DraggablePostAnimation {
  void Play() override;
};

// Swings a little.
class Clock final : public DraggablePostAnimation {
  void Play() override;
};

// Lights up.
class Lamp final : public DraggablePostAnimation {
 public:
  Sprite newSprite;

 private:
  void Play() override;
};

// Bounces.
class Photo final : public DraggablePostAnimation {
  void Play() override;
};

// Swings wide.
class Picture final : public DraggablePostAnimation {
  void Play() override;
};

}  // namespace Korrelo::Lumeta
