#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {

// When it starts, gives texts the alignment and the size that suit the language.
class TextAligment : public Component {
 public:
  static void AlignText(const std::vector<Ref<Text>>& texts);

  std::vector<Ref<Text>> uiText;

 protected:
  void OnStart() override { AlignText(uiText); }
};

// Puts a pop-up's three texts back at the bottom left, in every language, just after it is enabled.
class TextAligmentPopup : public Component {
 public:
  Routine RestoreTextAlignment();

  Ref<Text> _popupTextShelf1;
  Ref<Text> _popupTextShelf2;
  Ref<Text> _popupTextShelf3;

 protected:
  void OnEnable() override { Run(RestoreTextAlignment()); }
};

}  // namespace Korrelo::Lumeta
