#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Greys out the image and the sprite on its object, and brings them back.
class Decolorer : public Component {
 public:
  void Decolor(Look material) const;
  void Decolor(bool withDuration) const {
    Decolor(withDuration ? _decolorWithDurationMaterial : _decolorMaterial);
  }
  void Color() const { Decolor(_defaultMaterial); }

  Look _decolorMaterial = Look::Grey;
  Look _decolorWithDurationMaterial = Look::Grey;

 protected:
  void OnCreate() override;

 private:
  // The sprite's, when the object has both.
  Look _defaultMaterial = Look::Plain;
};

}  // namespace Korrelo::Lumeta
