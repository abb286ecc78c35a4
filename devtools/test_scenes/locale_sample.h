#pragma once

#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

// Shows a picture that differs by language.
class LocaleSample : public Component {
 public:
  // The code is stored, as the choice for all such pictures.
  void OnButtonPressed(std::string_view shortCode) const;

  Ref<Image> tempImage;
};

}  // namespace Korrelo::Lumeta
