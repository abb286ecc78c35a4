#pragma once

#include "engine/input/handlers.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// Tints a key's label while the key is held.
class ButtonController : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static constexpr Color kPressedColor{0.6f, 0.824f, 0.973f, 1};

  Ref<Text> text;

  void OnPointerDown(const PointerEvent&) override { text->SetColor(kPressedColor); }
  void OnPointerUp(const PointerEvent&) override { text->SetColor(kWhite); }
};

}  // namespace Korrelo::Lumeta
