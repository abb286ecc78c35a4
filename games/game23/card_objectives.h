#pragma once

#include "games/game23/card.h"

namespace Korrelo::Lumeta {

// The pictures that say which card each slot wants.
class CardObjectives : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> _objectives;
  float _finalScale = 1;
  float _finalScaleDuration = 0.4f;

  float FinalScaleDuration() const { return _finalScaleDuration; }
  // Objective i grows with the picture of card i. Those beyond the last card stay hidden.
  void ShowObjectives(const Cards& cards);
  void HideObjectives();
  void Pulse(int index);
};

}  // namespace Korrelo::Lumeta
