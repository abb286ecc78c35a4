#pragma once

#include <optional>
#include <string>

#include "engine/ui/build.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// A dialog drawn with our own interface: a card that grows with its texts, on a dim backdrop.
struct AlertView {
  Ref<Text> titleText;
  Ref<Text> messageText;
  Ref<Button> positiveButton;
  Ref<Button> neutralButton;
  Ref<Button> negativeButton;
  Ref<Button> dismissPanel;

  // Below a rectangle that covers its canvas. It starts without buttons.
  static AlertView Build(UiParent parent);

  // A text that is not given takes no room.
  void SetTexts(const std::optional<std::string>& title,
                const std::optional<std::string>& message) const;
  static void SetCaption(Button& button, const std::optional<std::string>& caption);
};

}  // namespace Korrelo::Lumeta
