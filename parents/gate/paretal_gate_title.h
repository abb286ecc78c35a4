#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/font.h"

namespace Korrelo::Lumeta {

// Gives the Text of its object the gate's title, from a table of its own in place of a term.
class ParetalGateTitle : public Component {
 public:
  void LocalizeTitle();

  std::string fontGeneral{Fonts::kSans};
  std::string fontThai{Fonts::kThai};
};

}  // namespace Korrelo::Lumeta
